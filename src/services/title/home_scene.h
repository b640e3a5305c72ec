#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"
#include "services/server/server_records.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Zelva {

class CustomUIButton;
class PopupBase;
class SideAds;

/// The title. Before Play can be pressed it shows, one after the other, whichever of the service's popups are due:
/// the notice, the partners' events, another app, and the request for a rating.
class HomeScene : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// Seconds in which the Play button breathes out, or in.
    static constexpr float BUTTON_LOOP_INTERVAL = 1.6f;
    static constexpr float BUTTON_LOOP_SCALE = 0.9f;

    void OnEnable() override;
    void OnDisable() override { _listeners.Dispose(); }
    void Start() override;
    void InitHomeResources();
    void InitSideAds(bool canRetry);

    // The chain of popups. Each step leads to the next.
    void InitNotice();
    void InitAffiliate();
    Task CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events);
    void OpenAffiliatePopup(const Server::AffiliateEvent& event, Picture sprite);
    void InitFrontAd();
    void ShowZelvaAppPopup(const Server::Popup& app);
    void OpenZelvaAppPopup(const Server::Popup& app, Picture sprite);
    void InitReviewInduce();

    void OnButtonPlay();
    void OnButtonSetting();
    void OnButtonBack();

    Ref<Sprite> _bg;
    Ref<SkeletonAnimation> _bgSpine;
    Ref<Image> _playImage;
    Ref<Button> _playButton;
    Ref<Button> _settingButton;
    Ref<CustomUIButton> _backButton;
    Ref<SideAds> _sideAds;
    Ref<SceneObject> _hiddenBlock;
    std::string _nextSceneName;

    Subscriptions _listeners;
    Ref<PopupBase> _settingPopup;
    bool _isAffiliateClosed = false;
    bool _isMovingToNextScene = false;
};

}  // namespace Zelva
