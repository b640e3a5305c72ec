#include "engine/ui/canvas.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {

/// Makes its canvas keep the design width on narrow screens, and the design height on wide ones.
class CanvasScalerMatch : public Component {
private:
    void AddRequired() override { Object()->GetOrAddComponent<CanvasScaler>(); }

    void Update() override {
        const Vec2 resolution = ResolutionManager::Instance()->GameRealResolution();
        const bool isNarrow = resolution.y > 0 && resolution.x / resolution.y < ResolutionManager::DEFAULT_ASPECT;
        GetComponent<CanvasScaler>()->matchWidthOrHeight = isNarrow ? 0 : 1;
    }
};

REGISTER_COMPONENT(CanvasScalerMatch);

}  // namespace Zelva
