/*
 * Makes a card for each app from a hidden prefab and keeps the cards so that Clear can destroy
 * them. The first page and later ones take the same path, each added below what is there.
 */
#include "services/more_apps/more_app_list.h"

#include "services/more_apps/promoted_app.h"

namespace Zelva {

REGISTER_COMPONENT(MoreAppList);

void MoreAppList::Init(const std::vector<Server::App>& apps) {
    _appPrefab->SetActive(false);
    AddApps(apps);
}

void MoreAppList::AddApps(const std::vector<Server::App>& apps) {
    auto others = PromotedApp::FilterThisApp(apps);
    // Sorts this batch only, so a later page never moves above an earlier one. Equal orders keep
    // the sequence they came in.
    std::ranges::stable_sort(others, {}, &Server::App::view_order);
    for (const Server::App& app : others) _appList.push_back(CreateApp(app));
}

void MoreAppList::Clear() {
    for (const Ref<SceneObject>& entry : _appList) Destroy(entry);
    _appList.clear();
}

Ref<SceneObject> MoreAppList::CreateApp(const Server::App& app) {
    return PromotedApp::CreateCard(_appPrefab, app.package_name, app.img_url, app.ad_name,
                                   {this, [package = app.package_name] { OnClickApp(package); }});
}

void MoreAppList::OnClickApp(const std::string& packageName) {
    PromotedApp::Visit(packageName, "moreapp_list", {.list = 1});
}

}  // namespace Zelva
