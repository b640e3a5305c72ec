/*
 * Turns instants into clock readings and ISO 8601 text, and text back into instants. The instant
 * is always held in UTC, and `kind` only decides how it is shown. The local offset is looked up
 * afresh for the instant in question, because it can change within a year. The JSON functions rest
 * on `ToText` and `Parse`.
 */
#include "foundation/records/date_time.h"

#include <fmt/format.h>

#include <ctime>
#include <regex>

#include "engine/time/clock.h"

namespace Zelva {
namespace {

using namespace std::chrono;
using Ticks = DateTime::Ticks;

constexpr size_t FRACTION_DIGITS = 7;

minutes LocalOffsetAt(sys_time<Ticks> instant) {
    // `floor` rounds down also before 1970, where a plain cast would round towards zero and land a
    // second late.
    const std::time_t utc = floor<seconds>(instant).time_since_epoch().count();
    std::tm local{};
    localtime_r(&utc, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

std::string FractionText(Ticks fraction) {
    // Without this exit, zero would leave a lone point. Otherwise 2,500,000 ticks become
    // ".2500000" and then ".25".
    if (fraction == Ticks::zero()) return {};
    const std::string text = fmt::format(".{:0{}}", fraction.count(), FRACTION_DIGITS);
    return text.substr(0, text.find_last_not_of('0') + 1);
}

std::string OffsetText(minutes offset) {
    const hh_mm_ss parts(offset);
    // The parts carry no sign of their own, so it is written separately: -210 minutes give
    // "-03:30".
    return fmt::format("{}{:02}:{:02}", parts.is_negative() ? '-' : '+', parts.hours().count(),
                       parts.minutes().count());
}

}  // namespace

DateTime DateTime::UtcNow() { return {floor<Ticks>(engine::Time::UtcNow()), Kind::Utc}; }
DateTime DateTime::Now() { return {UtcNow().instant, Kind::Local}; }

DateTime::Reading DateTime::ClockReading() const {
    return Reading(instant.time_since_epoch() + (kind == Kind::Local ? LocalOffsetAt(instant) : 0min));
}

DateTime DateTime::AddDays(int count) const {
    const DateTime later = *this + days(count);
    // Adds back what a clock change shifted. If 10:00 plus 24 hours reads 11:00, the difference of
    // -1 hour restores 10:00. In UTC it is zero.
    return later + (ClockReading() + days(count) - later.ClockReading());
}

std::string DateTime::ToText() const {
    const year_month_day date(Date());
    const hh_mm_ss time(ClockReading() - Date());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       FractionText(time.subseconds()), kind == Kind::Utc ? "Z" : OffsetText(LocalOffsetAt(instant)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, OffsetSign, OffsetHour, OffsetMinute };
    static const std::regex form(
        R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?(Z|([+-])(\d\d):(\d\d))?)");
    std::cmatch match;
    if (!std::regex_match(text.data(), text.data() + text.size(), match, form)) return std::nullopt;
    const auto number = [&](Group group) { return std::stoi(match[group]); };

    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    // The pattern lets a date such as 2026-02-30 through, and this stops it.
    if (!date.ok()) return std::nullopt;
    std::string fraction = match[Fraction];
    // Pads or cuts to whole ticks: "25" becomes 2,500,000, a missing fraction 0, and an eighth or
    // ninth digit is dropped.
    fraction.resize(FRACTION_DIGITS, '0');
    const auto reading = sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second)) +
                         Ticks(std::stoi(fraction));

    if (match[Zone] == "Z") return DateTime{reading, Kind::Utc};
    if (!match[Zone].matched) return DateTime{reading - LocalOffsetAt(reading), Kind::Local};
    const minutes offset = hours(number(OffsetHour)) + minutes(number(OffsetMinute));
    // 19:00 at +09:00 is stored as 10:00 UTC. The offset itself is not kept, so `ToText` writes
    // the user's own.
    return DateTime{match[OffsetSign] == "+" ? reading - offset : reading + offset, Kind::Local};
}

void WriteJson(JsonMap::Node& node, const DateTime& time) { JsonMap::SetText(node, time.ToText()); }

void ReadJson(const JsonMap::Node& node, DateTime& time) {
    const std::string text = JsonMap::GetText(node);
    const auto parsed = DateTime::Parse(text);
    if (!parsed) throw JsonMap::Error(fmt::format("\"{}\" is not a date and time", text));
    time = *parsed;
}

}  // namespace Zelva
