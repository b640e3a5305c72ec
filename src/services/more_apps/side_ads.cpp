/*
 * Fills the side panel from the server's start-up records and answers its taps. Init decides what
 * is visible and wires the buttons; the handlers later open a page, an app or the video, and log
 * the visit.
 */
#include "services/more_apps/side_ads.h"

#include "engine/ui/button.h"
#include "services/analytics/firebase_manager.h"
#include "services/more_apps/image_url_button.h"
#include "services/more_apps/more_app_page.h"
#include "services/more_apps/promoted_app.h"
#include "services/plugin/native_manager.h"

namespace Zelva {

REGISTER_COMPONENT(SideAds);

void SideAds::Describe(Fields& fields) {
    fields("moreAppPage", _moreAppPage)("moreApp", _moreApp)("youtube", _youtube)("apps", _apps);
}

void SideAds::Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
                   const std::vector<Server::App>& appDatas) {
    Object()->SetActive(true);

    _moreApp->Object()->SetActive(useMores.more_apps == 1);
    // Without this, a second Init would add the handler again and one tap would run it twice.
    _moreApp->onClick.RemoveAll();
    _moreApp->onClick.Add(this, &SideAds::OnButtonMore);

    // Kept as a member because the tap comes long after youtubeData was passed in.
    _youtubeLink = youtubeData.link;
    _youtube->Object()->SetActive(useMores.youtube == 1);
    if (useMores.youtube == 1) _youtube->Init(youtubeData.img, {}, {this, &SideAds::OnButtonYoutube});

    // An empty list takes the same path and hides every app button.
    InitSideApps(useMores.home_apps == 1 ? PromotedApp::FilterThisApp(appDatas) : std::vector<Server::App>());
}

void SideAds::InitSideApps(const std::vector<Server::App>& validApps) {
    // With 3 buttons and 2 apps, the third button is hidden; with 5 apps, the last two are not
    // shown.
    for (size_t i = 0; i < _apps.size(); ++i) {
        _apps[i]->Object()->SetActive(i < validApps.size());
        if (i >= validApps.size()) continue;
        const Server::App& app = validApps[i];
        // The package name is copied into the handler, as the list need not outlive Init.
        _apps[i]->Init(app.img_url, {}, {this, [this, package = app.package_name] { OnButtonApp(package); }});
    }
}

void SideAds::OnButtonMore() { _moreAppPage->Open(); }

void SideAds::OnButtonApp(const std::string& packageName) {
    PromotedApp::Visit(packageName, "home_ad_app", {.home = 1});
}

void SideAds::OnButtonYoutube() {
    NativeManager::NativeBridge()->ShowYoutube(_youtubeLink);
    FirebaseManager::Instance()->GameEntry("home_ad_youtube");
    ServerManager::Instance()->LogClickRequest({.home = 1}, "youtube");
}

}  // namespace Zelva
