#include "engine/core/random.h"

#include <random>

#include "engine/core/per_run.h"

// The standard distributions differ between libraries, so the generator's bits are used directly.
namespace engine::Random {
namespace {

struct Source {
    std::mt19937_64 next;
};

}  // namespace

void Seed(uint64_t seed) { PerRun<Source>().next.seed(seed); }

int Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t count = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(PerRun<Source>().next() % count));
}

float Range(float min, float max) { return Lerp(min, max, Value()); }

float Value() { return static_cast<float>(PerRun<Source>().next() >> 40) / (1 << 24); }

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace engine::Random
