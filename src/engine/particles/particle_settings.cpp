/*
 * Ties the settings of an effect to the names they have as fields, and reads ranges and bursts,
 * whose values may be written in more than one form.
 */
#include "engine/particles/particle_settings.h"

namespace engine {

void ReadField(const FieldValue& value, FloatRange& range) {
    Vec2 ends;
    ReadField(value, ends);
    // The ends may come in either order: [3, 1] becomes min 1 and max 3.
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadField(const FieldValue& value, Burst& burst) {
    // A bare number sets the count alone and leaves `time` as it was, which in a new Burst is 0,
    // the start of the cycle.
    if (value.IsMap()) {
        Fields()("count", burst.count)("time", burst.time).Read(value);
    } else {
        ReadField(value, burst.count);
    }
}

void ParticleSettings::DescribeSettings(Fields& fields) {
    fields("duration", duration)("startDelay", startDelay)("loop", loop)("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("burst", bursts)("rate", rate)("ratePerUnit", ratePerUnit)("maxParticles", maxParticles);
    fields("shape", shape)("radius", radius)("box", box)("space", space);
    fields("lifetime", lifetime)("speed", speed)("direction", direction)("even", even);
    fields("gravity", gravity)("drag", drag)("orbit", orbit)("sway", sway)("swayRate", swayRate);
    fields("pictures", pictures)("animate", animate)("blend", blend)("size", size);
    fields("rotation", rotation)("spin", spin)("flutter", flutter)("align", align);
    fields("startColor", startColor)("colors", colors);
    fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("colorOverLife", colorOverLife);
}

}  // namespace engine
