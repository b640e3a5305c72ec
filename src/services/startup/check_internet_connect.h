#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Finds out whether the internet can be reached, by asking some web sites in turn. If none answers, its popup ends
/// the game. With no sites to ask, it passes at once.
class CheckInternetConnect : public Component {
public:
    /// The setting that lists the sites.
    static constexpr const char* PROBE_ADDRESSES = "network.probes";

    Event<> onInternetConnectChecked;

private:
    void Start() override { Run(Check()); }
    Task Check();
    static void ShowNoConnection();
};

}  // namespace Zelva
