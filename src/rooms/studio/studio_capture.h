#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/input/d_touch_event_handler.h"

namespace engine {
class BoxCollider;
class Sprite;
class Text;
}  // namespace engine

namespace Zelva {
class PopupBase;
class UserInput;
}  // namespace Zelva

namespace Tuvani::Velvetpaw {

namespace Core {
class CaptureCamera;
}
class StudioContent;
class StudioScene;

/// The studio's camera: a frame that wanders over the stage until the child drags it, and its shutter. The photo then
/// pops up, flies into the album, and the studio closes.
class StudioCapture : public DTouchEventHandler {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The frame stops, and no longer follows the finger.
    void Release();
    void AppearShutter();

private:
    Vec2 WithinScreen(Vec2 framePosition) const;
    /// For the test menu.
    void LogPatrol() const;
    void StartPatrol();
    void ShowShutter();

    // The finger, wherever it lands, moves the frame.
    void OnPress(Vec2 position) override { MovePress(position); }
    void OnDrag(Vec2 position) override { MoveDrag(position); }
    void OnRelease(Vec2) override { MoveRelease(); }
    void MovePress(Vec2 position);
    void MoveDrag(Vec2 position);
    void MoveRelease() { _isPress = false; }

    void OnShutterPress();
    void OnShutterRelease();

    void Capture(Action oncompleted);
    void ShowSaveError();
    void CloseSaveError();
    void Flash();
    void ShowPhoto();
    void FlyIntoAlbum();
    void OnPhotoLanded();

    Ref<Sprite> _bg;
    Ref<StudioContent> _studioContent;
    Ref<StudioScene> _studioScene;
    Ref<SceneObject> _maskTransform;  // the frame, which carries the shutter and the camera
    Ref<SceneObject> _shutterSK;
    Ref<UserInput> _buttonInput;
    Ref<Core::CaptureCamera> _captureCamera;
    Ref<Sprite> _light;
    Ref<Sprite> _captured;
    Ref<SceneObject> _frame;  // the card round the finished photo
    Ref<SceneObject> _album;
    Ref<Text> _albumTimeText;
    Ref<BoxCollider> _boundaryScreen;
    Ref<BoxCollider> _boundaryCapture;

    bool _isPress = false;
    Vec2 _offset{0, 0};  // from the finger to the frame
    Vec2 _refVec{0, 0};  // the frame's velocity
    Tween _initMoveSequence;
    Ref<PopupBase> _errorPopup;
};

/// Takes the presses that land on the camera's frame, and does nothing with them.
class StudioCaptureCamera : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
};

}  // namespace Tuvani::Velvetpaw
