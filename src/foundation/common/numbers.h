#pragma once

#include <chrono>

#include "foundation/library.h"

namespace Zelva {
struct DateTime;
}

/// Lists, fractions, times and colours.
namespace Zelva::DCommon {

/// 0 to count - 1.
std::vector<int> GetIndexList(int count);
/// `count` different indexes below `maxCount`, in the order drawn. Throws when there are not that many.
std::vector<int> GetRandomIndexList(int count, int maxCount);

template <class List>
bool IsValidIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
void Swap(List& list, int from, int to) {
    std::swap(list.at(from), list.at(to));
}

/// No item stays in its place.
template <class List>
void ShuffleList(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) Swap(list, i, Random::Range(0, i));
}

template <class T, size_t N>
void ShuffleArray(std::array<T, N>& array) {
    ShuffleList(array);
}

// None of these clamps.
inline float GetPercent(float a, float b, float standard = 1) { return a / b * standard; }
inline float GetRatePercent(float min, float max, float value) { return (value - min) / (max - min); }
inline float GetRateValue(float min, float max, float percent) { return Lerp(min, max, percent); }

template <std::same_as<bool> Flag>
float GetPercent(float value, float percent, Flag reverse) {
    return value * (reverse ? 2 - percent : percent);
}

/// "mm:ss", without the whole hours; "00:00" for a negative time.
std::string ToStringShotTime(std::chrono::duration<double> time);
/// -1, 0 or 1, by the calendar dates alone.
int CompareDay(const DateTime& a, const DateTime& b);
/// Hexadecimal digits without the "#"; clear when they are no colour.
Color GetHTMLColor(std::string_view value);

}  // namespace Zelva::DCommon
