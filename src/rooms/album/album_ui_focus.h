#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

class AlbumUI;

/// The album's large frame. It borrows the photo `target` from the slot at the world point `position`.
class AlbumUIFocus : public Component {
public:
    void Describe(Fields& fields) override;

    /// Zooms the photo of slot `index`, and offers to close or to delete it.
    void Init(int index, Ref<RectTransform> target, Vec2 position);
    /// Shows a new photo for a moment, and lets it settle into its slot.
    void OnFirstNewImageFocus(Ref<RectTransform> target, Vec2 position);

private:
    void Close();
    void Delete(int index);
    void Release();
    void Fade(bool dimmed);

    void Borrow(Ref<RectTransform> target, Vec2 position);
    /// Gives the tween that moves the frame.
    Tween ShrinkToSlot(float delay);
    void GiveBack();

    std::array<Ref<DUIButton>, 2> Buttons() const { return {_deleteBtn, _closeBtn}; }
    void ButtonScaleShow();
    /// Gives the tween of the last button.
    Tween ButtonScaleHide();

    Ref<RectTransform> _focusTransform;
    Ref<SceneObject> _maskTransform;
    Ref<DUIButton> _deleteBtn;
    Ref<DUIButton> _closeBtn;
    Ref<Image> _dim;
    Ref<AlbumUI> _albumUI;
    float _duration = 0.5f;        // of the buttons
    float _focusDuration = 0.35f;  // of the frame
    Ref<SceneObject> _initParent;
    Ref<RectTransform> _target;
    Vec2 _position{0, 0};
};

}  // namespace Tuvani::Velvetpaw
