#include "engine/settings/settings.h"
#include "services/plugin/native_manager.h"
#include "services/server/server_manager.h"

namespace Zelva {

/// Applies the settings of the whole run, once, before anything else uses them.
class DataInitializer : public Component {
private:
    struct Applied {
        bool _init = false;
    };

    void Awake() override {
        if (std::exchange(PerRun<Applied>()._init, true)) return;
        NativeManager::Ids() = {
            .APP_ID = Settings::GetString("adverts.appId"),
            .BANNER_ID = Settings::GetString("adverts.bannerId"),
            .INTERSTITIAL_ID = Settings::GetString("adverts.interstitialId"),
            .REWARD_ID = Settings::GetString("adverts.rewardId"),
        };
        ServerManager::Instance()->VersionCode = NativeManager::NativeBridge()->GetVersionCode();
    }
};

/// Marks a build that carries adverts. It does nothing.
class AdsBuild : public Component {};

REGISTER_COMPONENT(DataInitializer);
REGISTER_COMPONENT(AdsBuild);

}  // namespace Zelva
