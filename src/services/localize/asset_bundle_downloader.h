#pragma once

#include "services/localize/bundle_request_error.h"

namespace Zelva {

/// Fetches a language pack from the delivery service, and sees it through the question about cellular data.
class AssetBundleDownloader : public Component {
public:
    using Result = Callback<const std::optional<AssetBundle>&, const bundleRequestError&>;

    void LoadAssetBundle(const std::string& bundleName, Callback<float> onProgress, Result onResult);
    bool IsDownloaded(const std::string& assetBundleName) const;
    void RemoveAssetBundle(const std::string& assetBundleName, Callback<bool> onResult);
    /// Answers in bytes, or -1 on an error.
    Task CGetDownloadSize(std::string assetBundleName, Callback<std::int64_t> onResult);

private:
    Task CLoadAssetBundleAOS(std::string assetBundleName, Callback<float> onProgress, Result onResult);
    Task AskForCellularData();

    std::shared_ptr<const PackRequest> _bundleRequest;
};

}  // namespace Zelva
