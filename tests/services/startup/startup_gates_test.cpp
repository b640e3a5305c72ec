/*
 * Feeds the maintenance and update gates hand-made server replies and checks what each decides.
 */
#include "services/startup/startup_gates.h"

#include <gtest/gtest.h>

namespace Zelva {
namespace {

TEST(StartupGates, MaintenanceIncludesItsStartButNotItsEnd) {
    Server::Init init{.maintenance = 1, .maintenance_info = {100, 200}};
    for (const auto [now, isClosed] : {std::pair{99, false}, {100, true}, {199, true}, {200, false}}) {
        EXPECT_EQ(StartupGates::IsUnderMaintenance(init, now), isClosed) << now;
    }
    // 150 lies inside the window, so only the switch can open the gate here.
    init.maintenance = 0;
    EXPECT_FALSE(StartupGates::IsUnderMaintenance(init, 150));
}

TEST(StartupGates, VersionsCompareAsNumbersAndOnlyWhenTheyParse) {
    const std::pair<std::string, bool> cases[] = {
        {"1.10", true}, {"1.9.0.1", true}, {"1.9.0", false}, {"1.9", false},  {"0.99", false},
        {"", false},    {"2", false},      {"2.x", false},   {"2.0.", false}, {"2.0.0.0.0", false},
    };
    // The codes are equal, so the version text alone decides. 1.10 beats 1.9 although it sorts
    // before it as text, and 1.9.0 equals 1.9.
    for (const auto& [lowest, mustUpdate] : cases) {
        EXPECT_EQ(StartupGates::NeedsUpdate({.force_version = lowest, .force_code = 5}, 5, "1.9"), mustUpdate)
            << lowest;
    }
    EXPECT_TRUE(StartupGates::NeedsUpdate({.force_code = 6}, 5, "1.9"));
}

}  // namespace
}  // namespace Zelva
