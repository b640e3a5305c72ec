/*
 * Passes advert requests to the native bridge as "on" and "off" commands, sending the banner's
 * "off" only if the start-up facts enable banners.
 */
#include "services/adverts/admob_controller.h"

#include "services/platform/startup_facts.h"

namespace Zelva::AdmobController {

void ShowRewardAds(const std::string& type, RewardResult onEnded) {
    NativeManager::NativeBridge()->RewardAd("on", type, std::move(onEnded));
}

void HideBannerAds() {
    if (UseAdmobBanner()) NativeManager::NativeBridge()->BannerAd("off");
}

bool UseAdmobBanner() { return PerRun<StartupFacts>().useBanner; }

}  // namespace Zelva::AdmobController
