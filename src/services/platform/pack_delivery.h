#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/localize/asset_bundle.h"

namespace Zelva {

BOOST_DEFINE_ENUM_CLASS(AssetDeliveryErrorCode, NoError, AppUnavailable, BundleUnavailable, NetworkError, AccessDenied,
                        InsufficientStorage, AssetBundleLoadingError, Canceled, InternalError, PlayStoreNotFound,
                        NetworkUnrestricted, AppNotOwned)

/// The retrieval of one pack, which the service keeps up to date.
struct PackRequest {
    bool isDone = false;
    bool isWaitingForWifi = false;
    float downloadProgress = 0;
    AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError;
    std::optional<AssetBundle> bundle;
};

/// The platform's service that delivers language packs. The host installs one; this base has no packs at all.
class PackDelivery : public Entity {
public:
    static Ref<PackDelivery> Current();
    static void Install(Ref<PackDelivery> service);

    virtual std::shared_ptr<const PackRequest> Retrieve(const std::string& name);
    virtual bool IsDownloaded(const std::string& name) { return false; }
    /// Answers whether the pack is gone.
    virtual void Remove(const std::string& name, Callback<bool> onResult) { onResult(false); }
    /// In bytes; nothing on an error.
    virtual void GetDownloadSize(const std::string& name, Callback<std::optional<std::int64_t>> onResult) {
        onResult(std::nullopt);
    }
    /// Answers true only when the question was shown and accepted.
    virtual void ShowCellularDataConfirmation(Callback<bool> onAnswer) { onAnswer(false); }
};

}  // namespace Zelva
