/*
 * Turns load errors into log text through one shared header. The base class has no wording of its
 * own, while the subclass looks its delivery code up in a table.
 */
#include "services/localize/bundle_request_error.h"

namespace Zelva {
namespace {

using enum AssetDeliveryErrorCode;

const std::map<AssetDeliveryErrorCode, std::string_view> MESSAGES{
    {AppUnavailable, "The requesting app is unavailable."},
    {BundleUnavailable, "The requested asset pack is unavailable."},
    {NetworkError, "Network error. Unable to obtain asset pack details."},
    {AccessDenied,
     "Download not permitted under current device circumstances, for example the app is running in the background."},
    {InsufficientStorage, "Asset pack installation failed due to insufficient storage."},
    {AssetBundleLoadingError, "AssetBundle failed to load."},
    {Canceled, "The download was cancelled, likely by the user cancelling the download notification."},
    {InternalError, "Unknown error retrieving asset pack."},
    {PlayStoreNotFound, "The Play Store app is either not installed or not the official version."},
    {NetworkUnrestricted, "no asset packs are waiting for Wi-Fi."},
    {AppNotOwned,
     "The app isn't owned by any user on this device. An app is \"owned\" if it has been acquired from the Play "
     "Store."},
};

}  // namespace

// Reads neither stored error, so the text is the same for any cause: "Failed to Load Bundle () :
// unknown".
std::string bundleRequestError::GetErrorStringOrEmpty() const { return fmt::format(errorHeader, "", "unknown"); }

// A code without an entry, such as NoError, gives the empty text. A code added to the enum stays
// silent here until it gets a message in the table.
std::string AosBundleLoadErrorInfo::GetErrorStringOrEmpty() const {
    const auto message = MESSAGES.find(aosErrorInfo);
    return message == MESSAGES.end() ? "" : fmt::format(errorHeader, aosErrorInfo, message->second);
}

}  // namespace Zelva
