/*
 * Decides from the server's start-up record whether maintenance or a forced update blocks the
 * game, and words the end of maintenance. The caller passes in the time and the versions, so the
 * decisions depend on nothing else.
 */
#include "services/startup/startup_gates.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace Zelva::StartupGates {
namespace {

constexpr size_t MIN_VERSION_PARTS = 2;
constexpr size_t MAX_VERSION_PARTS = 4;

// "1.10" becomes {1, 10, 0, 0}. Empty text, "1." and "1.x" fail because a number must follow the
// start and each dot.
std::optional<std::vector<unsigned>> ParseVersion(const std::string& text) {
    std::vector<unsigned> parts;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();;) {
        const auto [next, error] = std::from_chars(at, end, parts.emplace_back());
        if (error != std::errc{}) return std::nullopt;
        if (next == end) break;
        if (*next != '.') return std::nullopt;
        at = next + 1;
    }
    if (parts.size() < MIN_VERSION_PARTS || parts.size() > MAX_VERSION_PARTS) return std::nullopt;
    parts.resize(MAX_VERSION_PARTS);  // 1.2 is 1.2.0.0
    return parts;
}

}  // namespace

bool IsUnderMaintenance(const Server::Init& init, std::int64_t nowMs) {
    // The start belongs to the window and the end does not: at exactly end_date the game opens
    // again.
    return init.maintenance == 1 && init.maintenance_info.start_date <= nowMs && nowMs < init.maintenance_info.end_date;
}

bool NeedsUpdate(const Server::Init& init, int versionCode, const std::string& version) {
    const auto own = ParseVersion(version);
    const auto lowest = ParseVersion(init.force_version);
    // Either test is enough. Parts compare as numbers from the left, so 1.9 is below 1.10; an
    // unreadable version leaves the decision to the code.
    return versionCode < init.force_code || (own && lowest && *own < *lowest);
}

std::string FormatMaintenanceEnd(const std::string& pattern, std::int64_t endMs) {
    const std::time_t seconds = endMs / 1000;
    std::tm end{};
    localtime_r(&seconds, &end);
    // Padding happens here, so a plain {1} in the pattern shows March as "03".
    const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
    return fmt::format(fmt::runtime(pattern), end.tm_year + 1900, twoDigits(end.tm_mon + 1), twoDigits(end.tm_mday),
                       twoDigits(end.tm_hour), twoDigits(end.tm_min));
}

}  // namespace Zelva::StartupGates
