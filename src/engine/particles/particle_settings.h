#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

/// What each particle draws a value from. As a field: one number, or [min, max].
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};
void ReadField(const FieldValue& value, FloatRange& range);

/// Particles that start together, some time into each cycle. As a field: a count, or {time: 0.3, count: 8}.
struct Burst {
    int count = 0;
    float time = 0;
};
void ReadField(const FieldValue& value, Burst& burst);

enum class EmitterShape { Point, Circle, Ring, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Point, Circle, Ring, Box)

/// Whether particles move with their object, or stay where they were born.
enum class ParticleSpace { Local, World };
BOOST_DESCRIBE_ENUM(ParticleSpace, Local, World)

/// How an effect looks and moves. Lengths are units, times are seconds, angles are degrees counter-clockwise from
/// the right. An "over life" list is spread evenly from a particle's birth to its end.
struct ParticleSettings {
    void DescribeSettings(Fields& fields);

    float duration = 1;  // of one cycle
    float startDelay = 0;
    bool loop = false;
    bool prewarm = false;  // a loop starts as if it had long been running
    bool playOnEnable = true;

    std::vector<Burst> bursts;
    float rate = 0;         // a second
    float ratePerUnit = 0;  // for each unit that the object travels
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;
    Vec2 box{1, 1};
    ParticleSpace space = ParticleSpace::Local;

    FloatRange lifetime = 1;
    FloatRange speed = 0;
    std::optional<FloatRange> direction;  // without one, away from the centre
    bool even = false;                    // a burst is spaced evenly round the circle, or over its directions
    float gravity = 0;                    // units a second squared, downwards in the world
    float drag = 0;                       // speed falls to about a third in 1 / drag seconds
    FloatRange orbit = 0;                 // degrees a second round the centre
    float sway = 0;                       // how far it swings to each side
    FloatRange swayRate = {0.6f, 1.2f};   // swings a second

    std::vector<Picture> pictures;  // each particle takes one; without any it is a disc
    bool animate = false;           // instead, each runs through them all
    Blend blend = Blend::Normal;
    FloatRange size = 0.3f;  // of the picture's longer side
    FloatRange rotation = 0;
    FloatRange spin = 0;     // degrees a second
    FloatRange flutter = 0;  // turns a second about its own upright, like confetti
    bool align = false;      // the picture's right side points where it goes

    Color startColor;           // multiplies the colour of particles born from now on
    std::vector<Color> colors;  // each particle takes one
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife;
};

}  // namespace engine
