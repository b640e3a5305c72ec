#pragma once

#include "services/plugin/native_manager.h"

/// The advert policy: only rewarded adverts, which the child chooses to watch, are ever shown.
namespace Zelva::AdmobController {

void ShowRewardAds(const std::string& type, RewardResult onEnded);
void HideBannerAds();
/// The banner switch of the server's start-up answer; off until there is one.
bool UseAdmobBanner();

}  // namespace Zelva::AdmobController
