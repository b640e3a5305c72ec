/*
 * Opens with a first request, fills the carousel and list from its answer, and asks for more as
 * the user nears the end of the list. The answer held by ServerManager supplies the key for the
 * next page, and a waiting flag for each kind of request holds back a second one. Closing empties
 * the carousel, dots and list, which their Init methods rely on at the next opening.
 */
#include "services/more_apps/more_app_page.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/more_apps/dot_navigation.h"
#include "services/more_apps/loop_banner.h"
#include "services/more_apps/more_app_list.h"
#include "services/plugin/native_manager.h"
#include "services/server/server_manager.h"

namespace Zelva {
namespace {

/// Null without one.
const Server::MoreAppData* PageOf(const std::optional<Server::MoreAppResponse>& answer) {
    // The pointer leads into the answer itself and is good only as long as that answer is kept
    // unchanged.
    return answer && answer->data ? &*answer->data : nullptr;
}

const Server::MoreAppData* LastPage() { return PageOf(ServerManager::Instance()->moreAppResponse); }

}  // namespace

REGISTER_COMPONENT(MoreAppPage);

void MoreAppPage::Describe(Fields& fields) {
    fields("loopBanner", _loopBanner)("dotNavigation", _dotNavigation)("appList", _appList)("footer", _footer);
    fields("closeButton", _closeButton)("zelvaLogo", _zelvaLogo)("rootScroll", _rootScroll);
}

// Paired with OnDisable, which drops these again. Closing switches the object off, so otherwise
// each visit would add another set of listeners.
void MoreAppPage::OnEnable() {
    _listeners += _closeButton->onComplete.Add(this, &MoreAppPage::OnButtonClose);
    _listeners += _zelvaLogo->onClick.Add(this, &MoreAppPage::OnButtonLogo);
    _listeners += _rootScroll->onValueChanged.Add(this, &MoreAppPage::OnRootScrollValueChanged);
    _listeners += _loopBanner->onChangePage.Add(this, &MoreAppPage::OnChangeTopBannerPage);
}

void MoreAppPage::Open() {
    // Further taps while the first page is on its way do nothing.
    if (_waitInitResponse) return;
    _waitInitResponse = true;
    _footer->SetActive(false);
    ServerManager::Instance()->MoreAppRequest(REQUEST_APP_COUNT, {this, &MoreAppPage::Show});
}

void MoreAppPage::Show(const Answer& answer) {
    _waitInitResponse = false;
    // The page appears even when the answer holds no data; the carousel and dots are then hidden,
    // and the close button still works.
    Object()->SetActive(true);
    ServerManager::Instance()->LogShowRequest({.list = 1});

    const Server::MoreAppData* page = PageOf(answer);
    const bool hasBanners = page && page->use_banner == 1;
    _loopBanner->Object()->SetActive(hasBanners);
    _dotNavigation->Object()->SetActive(hasBanners);
    if (hasBanners) {
        _loopBanner->Init(page->banners);
        // Must follow the carousel's Init, which sets the count. Banners doubled to fill the row
        // are not counted, so two banners get two dots.
        _dotNavigation->Init(_loopBanner->ContentCount());
        ServerManager::Instance()->LogShowRequest({.list = 1, .banner = 1});
    }
    if (page) {
        _appList->Object()->SetActive(!page->apps.empty());
        _appList->Init(page->apps);
    }
    Layout::Rebuild(_rootScroll->Content()->Object());
}

void MoreAppPage::OnRootScrollValueChanged() {
    const Server::MoreAppData* last = LastPage();
    if (_waitMoreResponse || _footer->IsActive() || !last) return;
    const Ref<RectTransform> content = _rootScroll->Content();
    // With content 3000 high, scrolling to 1500 leaves 1500 and asks for nothing; at 1700 only
    // 1300 are left and the next page is requested.
    if (content->Height() - content->AnchoredPosition().y >= REQUEST_ADD_MOREAPP_DISTANCE) return;
    // An empty key means there is no further page. The footer, once shown, also ends these checks
    // until Open hides it.
    if (last->last_key.empty()) return _footer->SetActive(true);

    _waitMoreResponse = true;
    // The number of closings marks the visit that asked. If the page was closed meanwhile, 0 no
    // longer equals 1 and the answer is not added to the new list. The flag is cleared in both
    // cases, or no later visit could ask for more.
    const auto onAnswer = [this, visit = _timesClosed](const Answer& answer) {
        _waitMoreResponse = false;
        if (visit == _timesClosed) AddPage(answer);
    };
    ServerManager::Instance()->MoreAppRequest(REQUEST_APP_COUNT, last->last_key, {this, onAnswer});
}

// An answer that adds nothing leaves the list as it was, and a later scroll may ask again.
void MoreAppPage::AddPage(const Answer& answer) {
    // The device's copy is the page that came last, which is in the list already.
    if (!PageOf(answer) || answer->isDeviceCopy) return;
    _appList->AddApps(answer->data->apps);
    Layout::Rebuild(_rootScroll->Content()->Object());
}

void MoreAppPage::OnChangeTopBannerPage(int page) { _dotNavigation->On(page); }

void MoreAppPage::OnButtonLogo() {
    const Server::MoreAppData* last = LastPage();
    if (last && !last->web_site.empty()) NativeManager::NativeBridge()->OpenWebAppView(last->web_site);
}

void MoreAppPage::OnButtonClose() {
    // Turns an answer still under way into one for a past visit.
    ++_timesClosed;
    _loopBanner->Clear();
    _dotNavigation->Clear();
    _appList->Clear();
    _rootScroll->SetVerticalNormalizedPosition(1);
    Object()->SetActive(false);
}

}  // namespace Zelva
