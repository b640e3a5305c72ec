#pragma once

#include <fmt/format.h>

#include "foundation/records/date_time.h"

namespace Tuvani::Velvetpaw {

/// What the little clock on the album shows: the local time as "hh:mm", on the 12-hour dial.
inline std::string AlbumClockText() {
    const Zelva::DateTime now = Zelva::DateTime::Now();
    const std::chrono::hh_mm_ss time{now.ClockReading() - now.Date()};
    return fmt::format("{:02}:{:02}", std::chrono::make12(time.hours()).count(), time.minutes().count());
}

}  // namespace Tuvani::Velvetpaw
