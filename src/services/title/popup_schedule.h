#pragma once

#include <optional>
#include <vector>

#include "services/server/server_records.h"

/// Which of the service's popups are due on this device. It remembers their showings in the preferences, by the
/// device's clock.
namespace Zelva::PopupSchedule {

bool IsShowNoticePopup(const Server::NoticeInfo& notice);
void MarkNoticeShown();

/// The events that are new, changed, or were shown longer ago than their interval.
std::vector<Server::AffiliateEvent> GetShowAffiliateList(const std::vector<Server::AffiliateEvent>& events);
void MarkAffiliateShown(const Server::AffiliateEvent& event);

/// The next app in the rotation, if one is due.
std::optional<Server::Popup> TakeAppPopup(const Server::InitData& data);
void MarkAppPopupShown(const Server::Init& init);

}  // namespace Zelva::PopupSchedule
