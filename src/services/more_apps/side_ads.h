#pragma once

#include "foundation/library.h"
#include "services/server/server_records.h"

namespace engine {
class Button;
}

namespace Zelva {

class ImageUrlButton;
class MoreAppPage;

/// The title's side panel: a few other apps, a video, and the way to the more-apps page.
class SideAds : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
              const std::vector<Server::App>& appDatas);

private:
    void InitSideApps(const std::vector<Server::App>& validApps);
    void OnButtonMore();
    void OnButtonApp(const std::string& packageName);
    void OnButtonYoutube();

    Ref<MoreAppPage> _moreAppPage;
    Ref<Button> _moreApp;
    Ref<ImageUrlButton> _youtube;
    std::vector<Ref<ImageUrlButton>> _apps;
    std::string _youtubeLink;
};

}  // namespace Zelva
