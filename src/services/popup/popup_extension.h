/*
 * Declares the ready-made ways to open a popup, together with the icons they share. Each method is
 * const and returns the opened popup, or an empty Ref when none could be opened, so callers must
 * check before using it. Every method ends with the same two optional arguments, track and
 * canRewind, which go unchanged to PopupManager. The icons are loaded as members when the object
 * is built, so they are ready before the first method runs.
 */
#pragma once

#include <string>

#include "services/popup/popup_base.h"

namespace Zelva {

/// Opens a popup of the right kind for each use, and fills it. Texts come in already translated.
class PopupExtension {
public:
    // Repeated from PopupBase so that the default arguments below, and callers, can use it without
    // naming that class. With this value a new popup hides nothing below it, and closing it
    // removes no others.
    static constexpr int NO_TRACK = PopupBase::NO_TRACK;

    // canRewind counts in PopupManager only when a track is unwound, so passing true without a
    // track changes nothing there. With a track, it marks the popup to return to when a later one
    // of that track is closed.
    Ref<PopupBase> CreateInternetExceptionOrNull(const std::string& title, const std::string& buttonText,
                                                 PopupCallback buttonCallback, int track = NO_TRACK,
                                                 bool canRewind = false) const;
    Ref<PopupBase> CreateRPCExceptionOrNull(const std::string& title, const std::string& buttonText,
                                            PopupCallback buttonCallback, int track = NO_TRACK,
                                            bool canRewind = false) const;
    Ref<PopupBase> CreateServiceExceptionOrNull(const std::string& title, const std::string& buttonText,
                                                PopupCallback buttonCallback, int track = NO_TRACK,
                                                bool canRewind = false) const;
    Ref<PopupBase> CreateNotificationOrNull(const std::string& title, const std::string& buttonText,
                                            PopupCallback buttonCallback, int track = NO_TRACK,
                                            bool canRewind = false) const;
    Ref<PopupBase> CreateAppExitOrNull(const std::string& title, const std::string& buttonText,
                                       PopupCallback buttonCallback, int track = NO_TRACK,
                                       bool canRewind = false) const;
    Ref<PopupBase> CreateNoMemory(const std::string& title, const std::string& buttonText, PopupCallback buttonCallback,
                                  int track = NO_TRACK, bool canRewind = false) const;
    // The picture comes from the caller, as it does for CreateAffiliateOrNull; the other kinds use
    // the icons below or set none.
    Ref<PopupBase> CreateAdvertisementOrNull(Picture advertisementSprite, const std::string& popupTitle,
                                             const std::string& buttonText, PopupCallback buttonCallback,
                                             int track = NO_TRACK, bool canRewind = false) const;
    Ref<PopupBase> CreateAffiliateOrNull(Picture affiliateSprite, const std::string& buttonText,
                                         PopupCallback buttonCallback, int track = NO_TRACK,
                                         bool canRewind = false) const;
    // The callback takes an int and not a popup, unlike the PopupCallback of the other methods.
    Ref<PopupBase> CreateReviewStarOrNull(const std::string& title, Callback<int> starCallback, int track = NO_TRACK,
                                          bool canRewind = false) const;
    Ref<PopupBase> CreateReviewInputOrNull(const std::string& title, const std::string& buttonText,
                                           const std::string& placeholderText, PopupCallback buttonCallback,
                                           int track = NO_TRACK, bool canRewind = false) const;
    // The three colour texts are told apart only by position: yellow, green, blue.
    Ref<PopupBase> CreateKidslockOrNull(const std::string& title, const std::string& yellow, const std::string& green,
                                        const std::string& blue, PopupCallback successCallback, int track = NO_TRACK,
                                        bool canRewind = false) const;
    // To leave track at its default while setting canRewind, pass NO_TRACK explicitly, since
    // default arguments can be dropped only from the end.
    Ref<PopupBase> CreateSettingOrNull(const std::string& likeText, const std::string& privacyText,
                                       const std::string& gdprSettingText, PopupCallback likeCallback,
                                       PopupCallback privacyCallback, PopupCallback gdprSettingCallback,
                                       int track = NO_TRACK, bool canRewind = false) const;
    Ref<PopupBase> CreateHomeOrNull(const std::string& title, const std::string& subText, const std::string& buttonText,
                                    PopupCallback buttonCallback, int track = NO_TRACK, bool canRewind = false) const;
    Ref<PopupBase> CreatePrivacyPolicyOrNull(const std::string& title, const std::string& subText,
                                             const std::string& buttonText, PopupCallback buttonCallback,
                                             int track = NO_TRACK, bool canRewind = false) const;

private:
    // Static, so that the member initialisers below can call it while the object is still being
    // built. Icon("wifi") loads "PopupResources/Icon/wifi".
    static Picture Icon(const std::string& name) { return Picture::Load("PopupResources/Icon/" + name); }

    // Shared by the RPC and the service exceptions, so a new picture here changes both.
    Picture _warningCircleSpr = Icon("warning_circle");
    Picture _starEmptySpr = Icon("star_empty");
    Picture _starColorSpr = Icon("star_color");
    Picture _kidslockCircleBlueSpr = Icon("kidslock_circle_blue");
    Picture _kidslockCircleGreenSpr = Icon("kidslock_circle_green");
    Picture _kidslockCircleYellowSpr = Icon("kidslock_circle_yellow");
    Picture _wifiSpr = Icon("wifi");
    Picture _settingLikeSpr = Icon("setting_like");
    Picture _settingPrivacySpr = Icon("setting_privacy");
    // The icon of the Home popup.
    Picture _quitTuviSpr = Icon("quit_tuvi");
};

}  // namespace Zelva
