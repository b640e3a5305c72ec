/*
 * Fetches language packs through the current pack delivery and reports the outcome by callback. A
 * load checks its request every frame, passes on the progress and pauses to ask the player when
 * the download waits for Wi-Fi. The request is a member because that question watches it too.
 */
#include "services/localize/asset_bundle_downloader.h"

#include "engine/core/application.h"

namespace Zelva {

REGISTER_COMPONENT(AssetBundleDownloader);

void AssetBundleDownloader::LoadAssetBundle(const std::string& bundleName, Callback<float> onProgress,
                                            Result onResult) {
    Run(CLoadAssetBundleAOS(bundleName, std::move(onProgress), std::move(onResult)));
}

// The name and callbacks are taken by value, since the coroutine outlives the call and references
// could dangle once it suspends.
Task AssetBundleDownloader::CLoadAssetBundleAOS(std::string assetBundleName, Callback<float> onProgress,
                                                Result onResult) {
    _bundleRequest = PackDelivery::Current()->Retrieve(assetBundleName);
    while (!_bundleRequest->isDone) {
        if (_bundleRequest->isWaitingForWifi) co_await AskForCellularData();
        onProgress(_bundleRequest->downloadProgress);
        co_await NextFrame();
    }
    if (_bundleRequest->error != AssetDeliveryErrorCode::NoError) {
        Log::Warning("LoadAssetBundle Error : {0}", _bundleRequest->error);
        co_await NextFrame();
    }
    // Reached after a failure as well, so the receiver has to look at the error info.
    onResult(_bundleRequest->bundle, AosBundleLoadErrorInfo(_bundleRequest->error));
}

Task AssetBundleDownloader::AskForCellularData() {
    // Shared by the callback and this coroutine; the empty optional means not answered yet, as
    // distinct from a refusal.
    const auto accepted = std::make_shared<std::optional<bool>>();
    PackDelivery::Current()->ShowCellularDataConfirmation({this, [accepted](bool answer) { *accepted = answer; }});
    co_await Until([accepted] { return accepted->has_value(); });
    if (!**accepted) Application::Quit();
    // Without this wait the polling loop would find the request still waiting and ask again.
    co_await Until([this] { return !_bundleRequest->isWaitingForWifi; });
}

bool AssetBundleDownloader::IsDownloaded(const std::string& assetBundleName) const {
    return PackDelivery::Current()->IsDownloaded(assetBundleName);
}

void AssetBundleDownloader::RemoveAssetBundle(const std::string& assetBundleName, Callback<bool> onResult) {
    PackDelivery::Current()->Remove(assetBundleName, std::move(onResult));
}

Task AssetBundleDownloader::CGetDownloadSize(std::string assetBundleName, Callback<std::int64_t> onResult) {
    const auto size = std::make_shared<std::optional<std::int64_t>>();
    // An unknown size becomes -1, which ends the wait below and stays distinct from 0 bytes.
    const auto keep = [size](std::optional<std::int64_t> bytes) { *size = bytes.value_or(-1); };
    PackDelivery::Current()->GetDownloadSize(assetBundleName, {this, keep});
    co_await Until([size] { return size->has_value(); });
    onResult(**size);
}

}  // namespace Zelva
