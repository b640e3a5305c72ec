#pragma once

#include <string>

#include "foundation/singleton/singleton.h"

namespace Zelva {

/// Where the game asks for adverts and for the state of the network.
class DUtility : public PersistentSingleton<DUtility> {
public:
    /// Shows a rewarded advert for the placement `message`, with the game silent meanwhile. A failure also tells the
    /// player so, in a popup.
    void ShowReward(const std::string& message, Action oncompleted = {}, Action onfailed = {}, Action onclosed = {});

    // The game shows neither adverts between scenes nor banners, so leaving a scene never needs a connection.
    void ShowInterstitial(Action callback = {}) { callback(); }
    void ShowBanner() {}
    bool CheckInternetWhenNoADS() const { return true; }

    bool IsInternetConnect() const;
    /// Its only button quits.
    void InternetErrorPopup();

private:
    void ShowAdvertUnavailable();
};

}  // namespace Zelva
