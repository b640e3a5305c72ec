#pragma once

#include "foundation/library.h"
#include "services/server/server_records.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace Zelva {

class CustomUIButton;
class DotNavigation;
class LoopBanner;
class MoreAppList;

/// The page of the maker's other apps, over the title: a carousel, and a list that grows as it is scrolled.
class MoreAppPage : public Component {
public:
    void Describe(Fields& fields) override;
    /// Asks for the first page, and shows itself when that has been answered.
    void Open();

private:
    using Answer = std::optional<Server::MoreAppResponse>;

    /// The next page is asked for when fewer pixels than this lie below the top of the view.
    static constexpr float REQUEST_ADD_MOREAPP_DISTANCE = 1400;
    static constexpr int REQUEST_APP_COUNT = 20;

    void OnEnable() override;
    void OnDisable() override { _listeners.Dispose(); }

    void Show(const Answer& answer);
    void AddPage(const Answer& answer);
    void OnButtonClose();
    void OnButtonLogo();
    void OnRootScrollValueChanged();
    void OnChangeTopBannerPage(int page);

    Ref<LoopBanner> _loopBanner;
    Ref<DotNavigation> _dotNavigation;
    Ref<MoreAppList> _appList;
    Ref<SceneObject> _footer;
    Ref<CustomUIButton> _closeButton;
    Ref<Button> _zelvaLogo;
    Ref<ScrollRect> _rootScroll;

    Subscriptions _listeners;
    bool _waitInitResponse = false;
    bool _waitMoreResponse = false;
    int _timesClosed = 0;  // tells a page that arrives too late
};

}  // namespace Zelva
