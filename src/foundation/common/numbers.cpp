/*
 * Helpers for index lists, clock texts, dates and colours; they keep no state, and the random draw
 * starts from the plain index list.
 */
#include "foundation/common/numbers.h"

#include "foundation/records/date_time.h"

namespace Zelva::DCommon {

std::vector<int> GetIndexList(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

std::vector<int> GetRandomIndexList(int count, int maxCount) {
    std::vector<int> pool = GetIndexList(maxCount);
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        const int place = Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool.at(place));
        // An index leaves the pool once drawn, so it cannot come twice, and the next range shrinks
        // with the pool.
        pool.erase(pool.begin() + place);
    }
    return drawn;
}

std::string ToStringShotTime(std::chrono::duration<double> time) {
    const auto seconds = static_cast<int64_t>(std::max(time.count(), 0.0));
    // 3725 seconds are 62 minutes and 5 seconds, and 62 % 60 leaves "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

int CompareDay(const DateTime& a, const DateTime& b) { return (a.Date() > b.Date()) - (a.Date() < b.Date()); }

Color GetHTMLColor(std::string_view value) { return Color::Parse(fmt::format("#{}", value)).value_or(Color::Clear()); }

}  // namespace Zelva::DCommon
