/*
 * Opens popups through PopupManager and fills in their texts, icons and listeners. The helpers
 * build on each other: Create opens the popup, CreateWithButton adds the first button,
 * CreateMessage adds the title, and CreateException adds an icon. The public methods start from
 * the helper that fits their kind and then set what is special to it. A popup is already on the
 * manager's stack when it is filled, and an empty Ref from the manager is passed on to the caller
 * instead of being filled.
 */
#include "services/popup/popup_extension.h"

#include "services/popup/kinds/kidslock.h"
#include "services/popup/kinds/picture_popups.h"
#include "services/popup/kinds/review_input.h"
#include "services/popup/kinds/review_star.h"
#include "services/popup/kinds/setting.h"
#include "services/popup/popup_manager.h"

namespace Zelva {
namespace {

// Passes an empty end callback, because the callers here fill the popup from the returned Ref
// instead. Anything set on it therefore comes after CreatePopup has pushed it on the stack and
// started its opening tween. The result is empty when the manager finds no template for the type.
Ref<PopupBase> Create(EType type, int track, bool canRewind) {
    return PopupManager::Instance()->CreatePopup(type, {}, track, canRewind);
}

// Text and listener both belong to button 1, so a kind opened this way needs a first button. Kinds
// that use other controls, such as Setting and Kidslock, start from Create instead.
Ref<PopupBase> CreateWithButton(EType type, const std::string& buttonText, PopupCallback buttonCallback, int track,
                                bool canRewind) {
    const auto popup = Create(type, track, canRewind);
    if (!popup) return {};
    popup->SetButton1Text(buttonText);
    popup->AddListenerButton1(buttonCallback);
    return popup;
}

// The title is set last and only on a popup that exists. The type stays a parameter because
// notifications, exceptions, review input, home and privacy policy all share these steps.
Ref<PopupBase> CreateMessage(EType type, const std::string& title, const std::string& buttonText,
                             PopupCallback buttonCallback, int track, bool canRewind) {
    const auto popup = CreateWithButton(type, buttonText, buttonCallback, track, canRewind);
    if (popup) popup->SetTitleText(title);
    return popup;
}

// The type is fixed to Exception here, so the exception methods differ in nothing but the icon
// they pass.
Ref<PopupBase> CreateException(Picture icon, const std::string& title, const std::string& buttonText,
                               PopupCallback buttonCallback, int track, bool canRewind) {
    const auto popup = CreateMessage(EType::Exception, title, buttonText, buttonCallback, track, canRewind);
    if (popup) popup->SetSprite(icon);
    return popup;
}

}  // namespace

// Uses the wifi icon, which sets it apart from the RPC and service exceptions.
Ref<PopupBase> PopupExtension::CreateInternetExceptionOrNull(const std::string& title, const std::string& buttonText,
                                                             PopupCallback buttonCallback, int track,
                                                             bool canRewind) const {
    return CreateException(_wifiSpr, title, buttonText, buttonCallback, track, canRewind);
}

// Gives the same popup as CreateServiceExceptionOrNull for the same arguments. A change meant for
// both has to be made in both.
Ref<PopupBase> PopupExtension::CreateRPCExceptionOrNull(const std::string& title, const std::string& buttonText,
                                                        PopupCallback buttonCallback, int track, bool canRewind) const {
    return CreateException(_warningCircleSpr, title, buttonText, buttonCallback, track, canRewind);
}

Ref<PopupBase> PopupExtension::CreateServiceExceptionOrNull(const std::string& title, const std::string& buttonText,
                                                            PopupCallback buttonCallback, int track,
                                                            bool canRewind) const {
    return CreateException(_warningCircleSpr, title, buttonText, buttonCallback, track, canRewind);
}

// Also the base of CreateAppExitOrNull and CreateNoMemory, so a change here reaches those two as
// well.
Ref<PopupBase> PopupExtension::CreateNotificationOrNull(const std::string& title, const std::string& buttonText,
                                                        PopupCallback buttonCallback, int track, bool canRewind) const {
    return CreateMessage(EType::SimpleOneButton, title, buttonText, buttonCallback, track, canRewind);
}

// A plain notification under its own name. What happens on the button press, leaving the app
// included, is up to buttonCallback.
Ref<PopupBase> PopupExtension::CreateAppExitOrNull(const std::string& title, const std::string& buttonText,
                                                   PopupCallback buttonCallback, int track, bool canRewind) const {
    return CreateNotificationOrNull(title, buttonText, buttonCallback, track, canRewind);
}

// Can come back empty like the other methods, since it returns what CreateNotificationOrNull
// gives.
Ref<PopupBase> PopupExtension::CreateNoMemory(const std::string& title, const std::string& buttonText,
                                              PopupCallback buttonCallback, int track, bool canRewind) const {
    return CreateNotificationOrNull(title, buttonText, buttonCallback, track, canRewind);
}

// Starts from CreateWithButton and not CreateMessage, because the title of this kind goes through
// SetPopUpTitle of Advertisement and not through SetTitleText.
Ref<PopupBase> PopupExtension::CreateAdvertisementOrNull(Picture advertisementSprite, const std::string& popupTitle,
                                                         const std::string& buttonText, PopupCallback buttonCallback,
                                                         int track, bool canRewind) const {
    const auto popup = CreateWithButton(EType::Advertisement, buttonText, buttonCallback, track, canRewind);
    if (!popup) return {};
    // The check above covers only a missing popup. The cast result is used directly, so the
    // Advertisement template must carry an Advertisement component.
    popup.As<Advertisement>()->SetPopUpTitle(popupTitle);
    popup->SetSprite(advertisementSprite);
    return popup;
}

// Takes no title; the picture and the button text are all that is filled in.
Ref<PopupBase> PopupExtension::CreateAffiliateOrNull(Picture affiliateSprite, const std::string& buttonText,
                                                     PopupCallback buttonCallback, int track, bool canRewind) const {
    const auto popup = CreateWithButton(EType::Affiliate, buttonText, buttonCallback, track, canRewind);
    if (popup) popup->SetSprite(affiliateSprite);
    return popup;
}

// Has no button text or button callback: the answer comes through starCallback, which takes an
// int.
Ref<PopupBase> PopupExtension::CreateReviewStarOrNull(const std::string& title, Callback<int> starCallback, int track,
                                                      bool canRewind) const {
    // The cast comes before the check, so the one test below covers both a popup that was not
    // opened and one without a ReviewStar component. The typed Ref is needed for the star setters.
    const auto popup = Create(EType::ReviewStar, track, canRewind).As<ReviewStar>();
    if (!popup) return {};
    popup->SetTitleText(title);
    // Both star pictures come from the icons this object holds, so callers don't supply them.
    popup->SetColorStarSprite(_starColorSpr);
    popup->SetEmptyStarSpirte(_starEmptySpr);
    popup->AddListenerStar(starCallback);
    return popup;
}

// The common parts are set through CreateMessage, and only the placeholder needs the ReviewInput
// type. As with Advertisement, the template must carry that component, because the cast is not
// checked.
Ref<PopupBase> PopupExtension::CreateReviewInputOrNull(const std::string& title, const std::string& buttonText,
                                                       const std::string& placeholderText, PopupCallback buttonCallback,
                                                       int track, bool canRewind) const {
    const auto popup = CreateMessage(EType::ReviewInput, title, buttonText, buttonCallback, track, canRewind);
    if (popup) popup.As<ReviewInput>()->SetPlaceholderText(placeholderText);
    return popup;
}

// Reports through successCallback alone; no button is given a text or a listener here.
Ref<PopupBase> PopupExtension::CreateKidslockOrNull(const std::string& title, const std::string& yellow,
                                                    const std::string& green, const std::string& blue,
                                                    PopupCallback successCallback, int track, bool canRewind) const {
    const auto popup = Create(EType::Kidslock, track, canRewind).As<Kidslock>();
    if (!popup) return {};
    popup->SetQuestion(title, yellow, green, blue);
    // The circles follow the order of the texts given to SetQuestion: 1 is yellow, 2 is green, 3
    // is blue. Swapping two sprites without their texts would make the words and colours disagree.
    popup->SetCircle1Sprite(_kidslockCircleYellowSpr);
    popup->SetCircle2Sprite(_kidslockCircleGreenSpr);
    popup->SetCircle3Sprite(_kidslockCircleBlueSpr);
    popup->AddListenerSuccess(successCallback);
    return popup;
}

// Texts and callbacks run in the same order: like, privacy, GDPR. Callers must keep to it, since
// the three texts share one type and the three callbacks another, and the compiler can't notice a
// swap.
Ref<PopupBase> PopupExtension::CreateSettingOrNull(const std::string& likeText, const std::string& privacyText,
                                                   const std::string& gdprSettingText, PopupCallback likeCallback,
                                                   PopupCallback privacyCallback, PopupCallback gdprSettingCallback,
                                                   int track, bool canRewind) const {
    const auto popup = Create(EType::Setting, track, canRewind).As<Setting>();
    if (!popup) return {};
    // Numbering starts at 2, and button 1 gets neither text nor listener here. Each text must keep
    // the number of its listener below: 2 is like, 3 is privacy, 4 is GDPR.
    popup->SetButton2Text(likeText);
    popup->SetButton3Text(privacyText);
    popup->SetButton4Text(gdprSettingText);
    popup->AddListenerButton2(likeCallback);
    popup->AddListenerButton3(privacyCallback);
    popup->AddListenerButton4(gdprSettingCallback);
    popup->SetLikeSprite(_settingLikeSpr);
    popup->SetPriavcySprite(_settingPrivacySpr);
    return popup;
}

// Adds an icon and a second line of text to the CreateMessage steps. The early return keeps both
// setters off an empty Ref.
Ref<PopupBase> PopupExtension::CreateHomeOrNull(const std::string& title, const std::string& subText,
                                                const std::string& buttonText, PopupCallback buttonCallback, int track,
                                                bool canRewind) const {
    const auto popup = CreateMessage(EType::Home, title, buttonText, buttonCallback, track, canRewind);
    if (!popup) return {};
    popup->SetSprite(_quitTuviSpr);
    popup->SetSubTitleText(subText);
    return popup;
}

// Like CreateHomeOrNull but without an icon, so the look of the template is left as it is.
Ref<PopupBase> PopupExtension::CreatePrivacyPolicyOrNull(const std::string& title, const std::string& subText,
                                                         const std::string& buttonText, PopupCallback buttonCallback,
                                                         int track, bool canRewind) const {
    const auto popup = CreateMessage(EType::PrivacyPolicy, title, buttonText, buttonCallback, track, canRewind);
    if (popup) popup->SetSubTitleText(subText);
    return popup;
}

}  // namespace Zelva
