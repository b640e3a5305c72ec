/*
 * Tracks how many daily gifts were claimed and when the next one opens. `Init` loads that record,
 * `ConfirmDay` tests it against the clock, and `ADDItem` pays, advances and stores it.
 */
#include "data/saved/attendancy_data.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "services/analytics/firebase_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

using namespace std::chrono;

// Days 0, 2, 4 and 6 give an item for parts 0 to 3; days 1, 3 and 5 give coins.
void PayGift(int day) {
    UserData& user = UserControl::UserData();
    if (day % 2 == 0) {
        user.customizeData.AddItem(static_cast<CAT_CUSTOMIZE>(day / 2), AttendancyData::GIFT_ITEM_INDEX);
    } else {
        user.protocalData.AddGold(AttendancyData::GIFT_COINS);
    }
}

}  // namespace

void AttendancyData::Init() {
    const auto isPossible = [](const AttendancyInfoData& info) {
        return info.lastIndex >= 0 && info.lastIndex <= DAYS;
    };
    // With a date ten days back and index 0, the first gift can be claimed at once.
    const AttendancyInfoData longOverdue{.lastTime = DateTime::Now() - days(10)};
    _AttendancyInfo =
        StoredRecord::LoadWhole<AttendancyInfoData>(DGameKeyBundle::Attendancy, isPossible).value_or(longOverdue);
}

bool AttendancyData::ConfirmDay() const {
    // A claim on Monday at 15:00 stores Tuesday 15:00. Monday's limit is 23:59:59, so it stays
    // shut until Tuesday begins.
    const auto lastSecondOfToday = DateTime::Now().Date() + days(1) - 1s;
    return _AttendancyInfo.lastIndex < DAYS && _AttendancyInfo.lastTime.ClockReading() < lastSecondOfToday;
}

void AttendancyData::ADDItem() {
    if (!ConfirmDay()) return;
    // Pays by the index before it moves: the first claim pays day 0 and is logged as day 1.
    PayGift(_AttendancyInfo.lastIndex);
    ++_AttendancyInfo.lastIndex;
    _AttendancyInfo.lastTime = DateTime::Now().AddDays(1);
    FirebaseManager::Instance()->ContentsClick(fmt::format("attendance_reward_day{0}", _AttendancyInfo.lastIndex));
    DCommon::SaveToJson(DGameKeyBundle::Attendancy, _AttendancyInfo);
}

}  // namespace Tuvani::Velvetpaw
