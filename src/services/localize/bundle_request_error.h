#pragma once

#include <string>

#include "services/platform/pack_delivery.h"

namespace Zelva {

/// Why a language pack did not load.
class bundleRequestError {
public:
    static constexpr const char* errorHeader = "Failed to Load Bundle ({0}) : {1}";
    static std::string GetDefaultError() { return "Failed to Load Bundle"; }

    bundleRequestError() = default;
    explicit bundleRequestError(AssetDeliveryErrorCode error) : aosErrorInfo(error) {}
    explicit bundleRequestError(std::string error) : iosErrorInfo(std::move(error)) {}
    virtual ~bundleRequestError() = default;

    virtual std::string GetErrorStringOrEmpty() const;

    AssetDeliveryErrorCode aosErrorInfo = AssetDeliveryErrorCode::NoError;
    std::string iosErrorInfo;
};

/// An error of the delivery service, which it can put into words.
class AosBundleLoadErrorInfo : public bundleRequestError {
public:
    explicit AosBundleLoadErrorInfo(AssetDeliveryErrorCode error) : bundleRequestError(error) {}
    std::string GetErrorStringOrEmpty() const override;
};

}  // namespace Zelva
