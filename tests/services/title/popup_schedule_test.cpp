/*
 * Checks which popups are due as the server's data and the wall clock change. Each test starts
 * with no stored data, and each showing has to be marked before it counts.
 */
#include "services/title/popup_schedule.h"

#include "services/platform/app_info.h"
#include "support/engine_test.h"

namespace Zelva {
namespace {

using namespace std::chrono_literals;

class PopupScheduleTest : public EngineTest {};

TEST_F(PopupScheduleTest, OtherAppsTakeTurnsOncePerStamp) {
    // The own app and the empty name have the lowest number, so they would come first if they were
    // not skipped.
    Server::InitData data{.init = {.use_popup = 1},
                          .popup = {{3, "c"}, {0, AppInfo::Identifier()}, {1, "a"}, {0, ""}, {2, "b"}}};
    const auto shown = [&]() -> std::string {
        const auto app = PopupSchedule::TakeAppPopup(data);
        if (app) PopupSchedule::MarkAppPopupShown(data.init);
        return app ? app->package_name : "none";
    };
    for (const char* expected : {"a", "b", "c", "a"}) {
        ++data.init.reset_popup;
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(shown(), "none");
    }
    // The stamp stays as it was and b would be next, so a second a needs a fresh start.
    data.popup.front().fix_date = 5;
    EXPECT_EQ(shown(), "a") << "a changed list starts over";
}

TEST_F(PopupScheduleTest, AnEventComesBackAfterItsIntervalOrWhenItChanges) {
    Server::AffiliateEvent event{.tbl_key = "fair", .interval = 60'000};
    const auto isDue = [&] { return !PopupSchedule::GetShowAffiliateList({event}).empty(); };
    EXPECT_TRUE(isDue());
    EXPECT_FALSE(isDue()) << "a missing time of showing reads as now";
    PopupSchedule::MarkAffiliateShown(event);
    // 59 s falls short of the 60,000 ms interval, and 61 s exceeds it.
    engine::Time::JumpWallClock(59s);
    EXPECT_FALSE(isDue());
    engine::Time::JumpWallClock(2s);
    EXPECT_TRUE(isDue());

    PopupSchedule::MarkAffiliateShown(event);
    ++event.fix_date;
    EXPECT_TRUE(isDue());
}

}  // namespace
}  // namespace Zelva
