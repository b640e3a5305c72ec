#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// A family is given by its "in" form; the other two are mirrored from it.
using Family = float (*)(float t, float overshoot);

template <int EXPONENT>
float Power(float t, float) {
    return static_cast<float>(std::pow(t, EXPONENT));
}

float Sine(float t, float) { return 1 - std::cos(t * PI / 2); }
float Expo(float t, float) { return std::exp2(10 * (t - 1)); }
float Circ(float t, float) { return 1 - std::sqrt(1 - t * t); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t, float) {
    constexpr float PERIOD = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Three hops and a rise, each twice as long and four times as high as the one before.
float Bounce(float t, float) {
    const float x = t * 2.75f;
    for (float start = 0, width = 0.25f;; start += width, width *= 2) {
        if (x <= start + width) return (x - start) * (start + width - x);
    }
}

float Out(Family in, float t, float overshoot) { return 1 - in(1 - t, overshoot); }

float InOut(Family in, float t, float overshoot) {
    constexpr float HALF_WAY_SWING = 1.525f;  // each half is half as high, and must swing as far
    overshoot *= HALF_WAY_SWING;
    return t < 0.5f ? in(2 * t, overshoot) / 2 : 1 - in(2 - 2 * t, overshoot) / 2;
}

float Flashed(Ease ease, float t, int runs) {
    const float thereAndBack = 1 - std::abs(std::fmod(t * runs, 2.0f) - 1);
    switch (ease) {
        case Ease::InFlash: return Eased(Ease::InQuad, thereAndBack);
        case Ease::OutFlash: return Eased(Ease::OutQuad, thereAndBack);
        case Ease::InOutFlash: return Eased(Ease::InOutQuad, thereAndBack);
        default: return thereAndBack;
    }
}

/// In the order of Ease, where each has its in, out and in-out form.
constexpr Family FAMILIES[] = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Elastic, Back, Bounce};
static_assert(static_cast<int>(Ease::InSine) + 3 * std::size(FAMILIES) == static_cast<int>(Ease::Flash));

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    if (ease >= Ease::Flash) return Flashed(ease, t, std::max(1, static_cast<int>(overshoot)));
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family family = FAMILIES[index / 3];
    switch (index % 3) {
        case 0: return family(t, overshoot);
        case 1: return Out(family, t, overshoot);
        default: return InOut(family, t, overshoot);
    }
}

}  // namespace engine
