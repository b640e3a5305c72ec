/*
 * Wires several small components into one scene, some started by buttons and some polled in every
 * frame. Start binds the buttons by name and sets the flashes blinking, while Update drives the
 * timer, the mask and the count of circles. The longer effects are tasks that wait between their
 * steps, so the frames go on while they run.
 */
#include "devtools/demos/demo_scene.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/behaviours/d_flash.h"
#include "foundation/behaviours/rotation_counter.h"
#include "foundation/guides/d_mask.h"
#include "foundation/masks/masking.h"
#include "foundation/resolution/camera_auto_aspect.h"
#include "foundation/screen_effect/screen_effect_manager.h"
#include "foundation/timers/d_timer.h"
#include "services/title/mute_control.h"

namespace Zelva {

/// A card for each small component that the game does not place, and buttons for those that wait to be called.
class BehavioursDemo : public DemoScene {
public:
    void Describe(Fields& fields) override {
        fields("flashes", _flashes)("dim", _dim)("pointAt", _pointAt)("muteControl", _muteControl);
        fields("circleCounter", _circleCounter)("circleText", _circleText)("timer", _timer)("timerSign", _timerSign);
        fields("maskedGraphic", _maskedGraphic)("maskShape", _maskShape);
    }

private:
    static constexpr float SECONDS_SHOWN = 2;
    static constexpr float FRAME_RATE = 10;
    static constexpr float MASK_SIZE = 1.6f;

    void Start() override {
        Bind("Point", [this] { Run(Point()); });
        Bind("Loading", [] {
            const auto effects = ScreenEffectManager::Instance()->Extension;
            // The display time goes to the hide call, so nothing here has to wait.
            effects->ShowLoadingSpriteNoBG(FRAME_RATE, false);
            effects->HideLoadingSpriteNoBG(SECONDS_SHOWN);
        });
        Bind("Sounds", [this] { _muteControl->ShowPanel(); });
        Bind("Zoom", [this] { Run(LeaveRoomForZoom()); });
        Run(Blink());
    }

    void Update() override {
        if (_circleCounter->isGestureDone()) _circleText->text = fmt::format("Circles drawn: {}", ++_circles);
        // The timer is updated before it is asked, so the sign reflects this frame's state and not
        // the last one's.
        _timer->OnTimerUpdate();
        _timerSign->SetActive(_timer->IsEnd());

        // Built anew in each frame, so the mask follows a graphic that moves. The inverse takes
        // world points to mask space: a point 1.6 units right of the centre lands at 1.
        const Affine mask = Affine::Of(_maskedGraphic->Object()->Position(), 0, Vec2(MASK_SIZE));
        _maskedGraphic->SetMask({.worldToMask = mask.Inverse(), .texture = _maskShape});
    }

    // The camera's own refresh would undo the zoom in every frame.
    Task LeaveRoomForZoom() {
        const auto aspect = Camera::Main()->GetComponent<CameraAutoAspect>();
        // The exchange switches the refresh off and tells whether it was on. If it was, the task
        // ends here and the zoom is free; if not, the refresh comes back after a second. Presses
        // therefore alternate between the two.
        if (std::exchange(aspect->isRefreshPerUpdate, false)) co_return;
        co_await Seconds(1);
        aspect->isRefreshPerUpdate = true;
    }

    Task Blink() {
        // The loop has no end of its own. The flashes are lit for the first second, dark for the
        // next, and so on.
        for (bool lit = true;; lit = !lit) {
            for (const auto& flash : _flashes) flash->SetActiveLight(lit);
            co_await Seconds(1);
        }
    }

    Task Point() {
        _dim->SetOn(true);
        _dim->SetMaskPosition(_pointAt->Position());
        _dim->SetHandPosition(_pointAt->Position());
        _dim->OnHand();
        co_await Seconds(SECONDS_SHOWN);
        _dim->AllOff();
    }

    std::vector<Ref<DFlash>> _flashes;
    Ref<DMask> _dim;
    Ref<SceneObject> _pointAt;
    Ref<MuteControl> _muteControl;
    Ref<RotationCounter> _circleCounter;
    Ref<Text> _circleText;
    Ref<DTimerObject> _timer;
    Ref<SceneObject> _timerSign;
    Ref<InspectorMaterialModifier> _maskedGraphic;
    TexturePtr _maskShape;
    int _circles = 0;
};

REGISTER_COMPONENT(BehavioursDemo);

}  // namespace Zelva
