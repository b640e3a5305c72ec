/*
 * Checks reading, writing and day arithmetic of dates in a fixed zone, so the results don't depend
 * on the machine's own.
 */
#include "foundation/records/date_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace Zelva {
namespace {

// A POSIX rule: 3:30 behind UTC, and 2:30 from the second Sunday in March to the first in
// November.
constexpr const char* NEWFOUNDLAND = "NST3:30NDT,M3.2.0,M11.1.0";

TEST(DateTime, KeepsItsKindThroughText) {
    const TimeZone zone(NEWFOUNDLAND);
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T10:00:00.2500000Z", "2026-03-01T10:00:00.25Z"},
        {"2026-03-01T10:00:00.0000001Z", "2026-03-01T10:00:00.0000001Z"},
        {"0001-01-01T00:00:00.0Z", "0001-01-01T00:00:00Z"},
        {"2026-03-01T10:00:00+09:00", "2026-02-28T21:30:00-03:30"},
        {"2026-07-01T10:00:00", "2026-07-01T10:00:00-02:30"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(DateTime::Parse(read).value().ToText(), written);
    for (const char* bad : {"", "2026-02-30T10:00:00Z", "2026-03-01T24:00:00Z", "2026-03-01T10:00:00Zulu"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, ADayLaterIsTheNextDateAlsoWhenTheClocksChange) {
    const TimeZone zone(NEWFOUNDLAND);
    // Adding 24 hours instead would give 00:30 on the 9th.
    EXPECT_EQ(DateTime::Parse("2026-03-07T23:30:00-03:30")->AddDays(1).ToText(), "2026-03-08T23:30:00-02:30");
}

}  // namespace
}  // namespace Zelva
