/*
 * Plays one effect at the point of each press, sized to the camera's zoom, and ignores drags and
 * releases.
 */
#include "engine/render/camera.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/d_touch_event_handler.h"

namespace Tuvani::Velvetpaw {

/// Sparkles wherever a finger goes down.
class TouchEffectManager : public DTouchEventHandler {
public:
    void Describe(Fields& fields) override {
        DTouchEventHandler::Describe(fields);
        fields("particlePath", particlePath)("scale", scale);
    }

    std::string particlePath;
    float scale = 0.75f;

private:
    static constexpr float USUAL_CAMERA_SIZE = 3.6f;

    void Start() override { SetEnable(true); }
    void OnPress(Vec2 position) override {
        // The scale grows with the camera's view, so the effect keeps its size on the screen: at
        // an orthographic size of 7.2 it is 0.75 * 7.2 / 3.6 = 1.5.
        PlayEffect(particlePath, position, {}, scale * Camera::Main()->orthographicSize / USUAL_CAMERA_SIZE);
    }
    void OnDrag(Vec2) override {}
    void OnRelease(Vec2) override {}
};

REGISTER_COMPONENT(TouchEffectManager);

}  // namespace Tuvani::Velvetpaw
