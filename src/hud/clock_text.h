#pragma once

#include "foundation/records/date_time.h"

namespace Tuvani::Velvetpaw {

/// The local time on the 12-hour clock, such as "03:07".
inline std::string ClockText() {
    const auto now = Zelva::DateTime::Now();
    const std::chrono::hh_mm_ss time{now.ClockReading() - now.Date()};
    return fmt::format("{:02}:{:02}", std::chrono::make12(time.hours()).count(), time.minutes().count());
}

}  // namespace Tuvani::Velvetpaw
