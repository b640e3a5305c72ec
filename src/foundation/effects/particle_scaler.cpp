/*
 * Writes one sorting order or one scale to every particle system its object holds, inactive ones
 * included, so that a system switched on later already has the value.
 */
#include "foundation/effects/particle_scaler.h"

#include "engine/particles/particle_system.h"

namespace Zelva {

REGISTER_COMPONENT(ParticleScaler);

void ParticleScaler::ParticleScalingModeChange(int order) {
    sorthingorder = order;
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        system->sortingOrder = order;
}

void ParticleScaler::ParticleScaleChange() {
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        system->Object()->SetLocalScale(scaleSize);
}

}  // namespace Zelva
