#pragma once

#include <string>

namespace Zelva {

/// What the adverts and the consent scene need of the server's start-up answer. The server client fills
/// `PerRun<StartupFacts>()` whenever it takes one.
struct StartupFacts {
    std::string serviceUrl;
    std::string privacyUrl;
    bool useBanner = false;
};

}  // namespace Zelva
