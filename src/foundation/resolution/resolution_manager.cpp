/*
 * Tells the listeners of a differing value before storing it, so during that call they still read
 * the old one.
 */
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {

REGISTER_COMPONENT(ResolutionManager);

void ResolutionManager::Publish(Vec2& stored, Vec2 value) {
    if (stored == value) return;
    OnChangedResolution.Invoke();
    stored = value;
}

}  // namespace Zelva
