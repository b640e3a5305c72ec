/*
 * Switches a camera between its starting orthographic size and half of it with one button. Awake
 * records the camera and its size, and a press starts a tween whose completion flips the direction
 * and renews the label. The flag therefore describes what the next press will do, not the present
 * state.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/resolution/camera_auto_aspect.h"

namespace Zelva {

/// A demonstration button that halves a camera's size, and restores it at the next press.
class ZoomInOutManager : public Component {
public:
    void Describe(Fields& fields) override {
        fields("cameraAutoAspect", cameraAutoAspect)("backgroundCameraAutoSize", backgroundCameraAutoSize);
        fields("zoomInOutButton", zoomInOutButton);
    }

    void OnZoomInOut() {
        // Disabled until the tween completes, so a second press cannot start a competing one while
        // the flag still holds the old direction. From a starting size of 5, the first press goes
        // to 2.5 and the next back to 5.
        zoomInOutButton->SetEnabled(false);
        Tween::OrthoSize(_cam, _isZoomIn ? _startCamSize * 0.5f : _startCamSize, 1).OnComplete(this, [this] {
            zoomInOutButton->SetEnabled(true);
            _isZoomIn = !_isZoomIn;
            ShowLabel();
        });
    }

    Ref<CameraAutoAspect> cameraAutoAspect;
    Ref<BackgroundCameraAutoSize> backgroundCameraAutoSize;
    Ref<Button> zoomInOutButton;

private:
    void Awake() override {
        _cam = cameraAutoAspect->GetComponent<Camera>();
        _startCamSize = _cam->orthographicSize;
        zoomInOutButton->onClick.Add(this, &ZoomInOutManager::OnZoomInOut);
        ShowLabel();
    }

    void ShowLabel() {
        if (const auto label = zoomInOutButton->Object()->GetComponentInChildren<Text>())
            label->text = _isZoomIn ? "Zoom In" : "Zoom Out";
    }

    Ref<Camera> _cam;
    bool _isZoomIn = true;
    float _startCamSize = 0;
};

REGISTER_COMPONENT(ZoomInOutManager);

}  // namespace Zelva
