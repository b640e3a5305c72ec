/*
 * Keeps the run's pack service and falls back to a base object without packs, so callers of
 * Current need no check for an empty reference.
 */
#include "services/platform/pack_delivery.h"

namespace Zelva {
namespace {

struct Services {
    PackDelivery none;
    Ref<PackDelivery> installed;
};

}  // namespace

Ref<PackDelivery> PackDelivery::Current() {
    Services& services = PerRun<Services>();
    return services.installed ? services.installed : Ref<PackDelivery>(&services.none);
}

void PackDelivery::Install(Ref<PackDelivery> service) { PerRun<Services>().installed = service; }

// Already done when returned, so a caller that polls isDone stops at once.
std::shared_ptr<const PackRequest> PackDelivery::Retrieve(const std::string&) {
    return std::make_shared<PackRequest>(
        PackRequest{.isDone = true, .error = AssetDeliveryErrorCode::PlayStoreNotFound});
}

}  // namespace Zelva
