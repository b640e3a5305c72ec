#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Puts all particle systems on and below its object at one sorting order.
class ParticleScaler : public Component {
public:
    void Describe(Fields& fields) override { fields("scaleSize", scaleSize)("sorthingorder", sorthingorder); }

    /// Particles always scale with all their parents, so only the order is left to set.
    void ParticleScalingModeChange(int order);
    void SetSortingOrder(int order) { ParticleScalingModeChange(order); }
    /// Gives each system's object the scale `scaleSize`.
    void ParticleScaleChange();

    float scaleSize = 1;
    int sorthingorder = 999;

private:
    void Start() override { ParticleScalingModeChange(sorthingorder); }
};

}  // namespace Zelva
