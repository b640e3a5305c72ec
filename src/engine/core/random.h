#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

#include "engine/core/math.h"

/// The game's one source of chance. The same seed gives the same draws on every machine.
namespace engine::Random {

void Seed(uint64_t seed);

/// From min up to, but not including, max; min when the range is empty.
int Range(int min, int max);
/// From min to max.
float Range(float min, float max);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

/// One element of a list that is not empty.
template <std::ranges::random_access_range List>
auto Pick(const List& list) {
    return std::ranges::begin(list)[Range(0, static_cast<int>(std::ranges::size(list)))];
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace engine::Random
