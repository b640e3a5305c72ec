#pragma once

#include "host/game_run.h"
#include "services/platform/plugin.h"

namespace host {

/// A plug-in object whose calls are only written to the log: pushes, stores and attribution end here.
class LoggingPluginObject : public Zelva::PluginObject {
public:
    Zelva::PluginValue Call(std::string_view method, const Zelva::PluginArguments& arguments) override;
};

/// The plug-in's utilities: a logo card for the intro video, and local pages or the browser for web views.
class DesktopUtil : public LoggingPluginObject {
public:
    Zelva::PluginValue Call(std::string_view method, const Zelva::PluginArguments& arguments) override;

private:
    void OpenPage(const std::string& url);

    engine::Ref<engine::SceneObject> _page;
};

/// The plug-in's adverts: a short card of our own, and then exactly one answer. It has no consent form.
class DesktopAdverts : public Zelva::PluginObject {
public:
    Zelva::PluginValue Call(std::string_view method, const Zelva::PluginArguments& arguments) override;

    AdvertOutcome outcome = AdvertOutcome::Reward;

private:
    void ShowReward(const std::string& placement);
    std::string Result() const;

    std::optional<std::string> _placement;  // while a card is up
};

}  // namespace host
