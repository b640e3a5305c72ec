/*
 * Asks physics for a collider at a point and hands back the object that it sits on, or null where
 * there is none.
 */
#include "world/touch/touch_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(TouchManager);

Ref<SceneObject> TouchManager::Raycast(Vec2 position, std::string_view layername) const {
    const auto hit = Physics::OverlapPoint(position, layername.empty() ? LayerMask{} : LayerMask::Of({layername}));
    return hit ? hit->Object() : nullptr;
}

}  // namespace Tuvani::Velvetpaw
