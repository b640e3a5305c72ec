#pragma once

#include "foundation/library.h"
#include "services/server/server_records.h"

namespace Zelva {

/// The more-apps page's list, which grows a page at a time.
class MoreAppList : public Component {
public:
    void Describe(Fields& fields) override { fields("appPrefab", _appPrefab); }

    void Init(const std::vector<Server::App>& apps);
    void AddApps(const std::vector<Server::App>& apps);
    void Clear();

private:
    Ref<SceneObject> CreateApp(const Server::App& app);
    static void OnClickApp(const std::string& packageName);

    Ref<SceneObject> _appPrefab;
    std::vector<Ref<SceneObject>> _appList;
};

}  // namespace Zelva
