#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json_node.h"

namespace Zelva {

/// A moment on the wall clock that knows whether it is told in UTC or in the user's time zone.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Reading = std::chrono::local_time<Ticks>;
    enum class Kind { Utc, Local };

    static DateTime UtcNow();
    static DateTime Now();
    /// Reads ISO 8601: with "Z" a UTC time, with an offset or with neither a local one.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Such as "2026-03-01T10:00:00.25Z" or "2026-03-01T19:00:00+09:00".
    std::string ToText() const;
    /// What a clock and a calendar of its kind show.
    Reading ClockReading() const;
    std::chrono::local_days Date() const { return std::chrono::floor<std::chrono::days>(ClockReading()); }
    double SecondsSince(const DateTime& earlier) const {
        return std::chrono::duration<double>(instant - earlier.instant).count();
    }

    /// The same clock reading on another day, also when the clocks change in between.
    DateTime AddDays(int count) const;
    DateTime operator+(Ticks span) const { return {instant + span, kind}; }
    DateTime operator-(Ticks span) const { return {instant - span, kind}; }
    Ticks operator-(const DateTime& other) const { return instant - other.instant; }
    bool operator==(const DateTime&) const = default;

    std::chrono::sys_time<Ticks> instant;
    Kind kind = Kind::Utc;
};

void WriteJson(JsonMap::Node& node, const DateTime& time);
void ReadJson(const JsonMap::Node& node, DateTime& time);

}  // namespace Zelva
