#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/settings/settings.h"

namespace engine {
class RenderDevice;
}

namespace host {

/// How the stand-in for a rewarded advert ends.
enum class AdvertOutcome { Reward, Close, Fail };

/// The baked assets that belong to this program.
std::filesystem::path ShippedAssetFolder();

struct RunOptions {
    engine::EngineOptions engine{.assetFolder = ShippedAssetFolder()};
    engine::SettingMap settings;
    std::string scene = "1.Logo";  ///< empty: begin in an empty scene
    AdvertOutcome advert = AdvertOutcome::Reward;
};

/// One run of the game, from launch to quit. The window and the driver both start the game here, and nowhere else.
class GameRun {
public:
    using DeviceFactory = std::function<std::unique_ptr<engine::RenderDevice>()>;

    /// Starts the engine and opens the saved game. Throws a sentence for the player if the game cannot run.
    explicit GameRun(RunOptions options);

    /// Loads the first scene. Until then the caller may set up its screen and sound.
    void Begin(DeviceFactory makeDevice);
    void Update(const std::function<void()>& draw = {}) { _engine.Update(draw); }
    void SetFocus(bool focused);

private:
    RunOptions _options;
    engine::Engine _engine;
};

}  // namespace host
