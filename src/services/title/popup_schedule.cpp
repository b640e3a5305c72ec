/*
 * Decides which popups are due by comparing texts kept in the preferences with the service's
 * records. Two kinds of value are kept: stamps, where a difference from the service's number means
 * a change, and times of showing, measured against an interval in milliseconds. Asking can have
 * effects: a new stamp is stored and the rotation moves on during the query, while the Mark
 * functions are left for the caller to run after a showing.
 */
#include "services/title/popup_schedule.h"

#include "services/more_apps/promoted_app.h"
#include "services/title/stored_time.h"

namespace Zelva::PopupSchedule {
namespace {

constexpr const char* NOTICE_TIME_KEY = "notice_time";
constexpr const char* AFFILIATE_RESET_TIME_KEY = "affilate_reset_time_key_";
constexpr const char* AFFILIATE_LAST_SHOW_TIME = "affilate_last_show_time_";
constexpr const char* POPUP_RESET_TIME_KEY = "popup_reset_time_info";
constexpr const char* POPUP_APPEAR_KEY = "popup_appear_key";
constexpr const char* ZELVA_POPUP_SHOW_IDX_KEY = "popup_prev_idx";

using ShowTime = StoredTime<std::chrono::milliseconds>;

/// In milliseconds, whatever its name says.
std::int64_t GetPassedTimeSecFromShowNotice() { return ShowTime(NOTICE_TIME_KEY).Passed(); }

// A missing key reads as "-1", so it counts as new for any stamp but -1.
bool IsNewStamp(const std::string& key, std::int64_t stamp) {
    return Prefs::GetString(key, "-1") != std::to_string(stamp);
}

void StoreStamp(const std::string& key, std::int64_t stamp) { Prefs::SetString(key, std::to_string(stamp)); }

ShowTime LastShowing(const Server::AffiliateEvent& event) { return ShowTime(AFFILIATE_LAST_SHOW_TIME + event.tbl_key); }

// A new fix_date makes the event due at once and wipes its last showing. If no showing is marked
// after that, the time passed counts as 0, and an interval of 0 or more holds the event back until
// fix_date changes.
bool IsAffiliateDue(const Server::AffiliateEvent& event) {
    const std::string stampKey = AFFILIATE_RESET_TIME_KEY + event.tbl_key;
    const ShowTime lastShowing = LastShowing(event);
    if (!IsNewStamp(stampKey, event.fix_date))
        return (lastShowing.Exists() ? lastShowing.Passed() : 0) > event.interval;
    lastShowing.Forget();
    StoreStamp(stampKey, event.fix_date);
    return true;
}

std::vector<Server::Popup> GetValidZelvaAppPopupList(const Server::InitData& data) {
    auto popups = PromotedApp::FilterThisApp(data.popup);
    std::erase_if(popups, [](const Server::Popup& popup) { return popup.package_name.empty(); });
    return popups;
}

void CheckPopUpResetTime(const Server::Popup& first) {
    if (!IsNewStamp(POPUP_RESET_TIME_KEY, first.fix_date)) return;
    Prefs::DeleteKey(POPUP_APPEAR_KEY);
    Prefs::DeleteKey(ZELVA_POPUP_SHOW_IDX_KEY);
    StoreStamp(POPUP_RESET_TIME_KEY, first.fix_date);
}

bool UseZelvaAppPopup(const Server::Init& init) { return init.use_popup == 1; }

bool IsTimeToShowZelvaApp(const Server::Init& init) { return IsNewStamp(POPUP_APPEAR_KEY, init.reset_popup); }

Server::Popup GetProperPopupInfo(std::vector<Server::Popup> popups) {
    std::ranges::stable_sort(popups, {}, &Server::Popup::view_order);
    int index = Prefs::GetInt(ZELVA_POPUP_SHOW_IDX_KEY);
    // Past the end, or the list has shrunk: begin again. With three popups, the stored values 0, 1
    // and 2 pick those places; the last leaves 3, which picks 0 next.
    if (index < 0 || index >= std::ssize(popups)) index = 0;
    Prefs::SetInt(ZELVA_POPUP_SHOW_IDX_KEY, index + 1);
    return popups[index];
}

}  // namespace

bool IsShowNoticePopup(const Server::NoticeInfo& notice) {
    return !notice.tbl_key.empty() && GetPassedTimeSecFromShowNotice() > notice.interval;
}

void MarkNoticeShown() { ShowTime(NOTICE_TIME_KEY).SetToNow(); }

std::vector<Server::AffiliateEvent> GetShowAffiliateList(const std::vector<Server::AffiliateEvent>& events) {
    std::vector<Server::AffiliateEvent> due;
    std::ranges::copy_if(events, std::back_inserter(due), IsAffiliateDue);
    return due;
}

void MarkAffiliateShown(const Server::AffiliateEvent& event) { LastShowing(event).SetToNow(); }

std::optional<Server::Popup> TakeAppPopup(const Server::InitData& data) {
    const auto popups = GetValidZelvaAppPopupList(data);
    if (popups.empty()) return std::nullopt;
    // The first record, in the service's own order, speaks for the whole list. This must precede
    // IsTimeToShowZelvaApp, which reads a key that the reset deletes.
    CheckPopUpResetTime(popups.front());
    if (!UseZelvaAppPopup(data.init) || !IsTimeToShowZelvaApp(data.init)) return std::nullopt;
    return GetProperPopupInfo(popups);
}

void MarkAppPopupShown(const Server::Init& init) { StoreStamp(POPUP_APPEAR_KEY, init.reset_popup); }

}  // namespace Zelva::PopupSchedule
