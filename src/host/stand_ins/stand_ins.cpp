/*
 * Connects the game's plug-in and pack delivery to objects that live for one run. Packs are
 * answered from the shipped bundles within the call itself, and the language pack can be loaded
 * here when no splash does it.
 */
#include "host/stand_ins/stand_ins.h"

#include "host/stand_ins/desktop_plugin.h"
#include "services/localize/localize_resource_manager.h"
#include "services/platform/pack_delivery.h"

namespace host {
namespace {

using namespace Zelva;

/// Delivers the packs that ship with the game. Nothing is downloaded, so nothing is ever removed.
class ShippedPacks : public PackDelivery {
public:
    std::shared_ptr<const PackRequest> Retrieve(const std::string& name) override {
        // The request is done from the outset, even when the bundle is missing; a caller tells
        // failure by the error, not by isDone.
        PackRequest request{.isDone = true, .downloadProgress = 1, .bundle = AssetBundle::LoadShipped(name)};
        if (!request.bundle) request.error = AssetDeliveryErrorCode::BundleUnavailable;
        return std::make_shared<PackRequest>(std::move(request));
    }

    void GetDownloadSize(const std::string& name, Callback<std::optional<std::int64_t>> onResult) override {
        // A shipped pack has 0 bytes left to download; an unknown one gives no size at all.
        onResult(AssetBundle::LoadShipped(name) ? std::optional<std::int64_t>(0) : std::nullopt);
    }
};

}  // namespace

void InstallStandIns(AdvertOutcome advert) {
    PerRun<DesktopAdverts>().outcome = advert;
    Plugin::Install(Plugin::UTIL_CLASS, &PerRun<DesktopUtil>());
    Plugin::Install(Plugin::ADMOB_CLASS, &PerRun<DesktopAdverts>());
    Plugin::Install(Plugin::AIRBRIDGE_CLASS, &PerRun<LoggingPluginObject>());
    PackDelivery::Install(&PerRun<ShippedPacks>());
}

void LoadLanguagePack() {
    const Ref<LocalizeResourceManager> texts = LocalizeResourceManager::Instance();
    // The texts are read in the callback because they come out of the bundle being loaded.
    texts->LoadBundleProcess({},
                             {texts, [texts] { texts->LoadTextDataFromBundle(LocalizeResourceManager::GAME_TEXTS); }});
}

}  // namespace host
