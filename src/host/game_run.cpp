#include "host/game_run.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "host/stand_ins/stand_ins.h"

namespace host {
namespace {

using namespace engine;

void RequireAssets(const std::string& firstScene) {
    if (firstScene.empty() || Scenes::Exists(firstScene)) return;
    const std::string folder = Resources::Folder().string();
    if (!std::filesystem::is_directory(Resources::Folder() / "scenes")) {
        throw std::runtime_error(fmt::format("The game's assets are missing from {}; ./play bakes them.", folder));
    }
    throw std::runtime_error(fmt::format("There is no scene \"{}\" among the assets in {}.", firstScene, folder));
}

/// The game's own scenes are numbered, and the first two are the logo and the splash. Demos have plain names.
bool SkipsTheSplash(const std::string& firstScene) {
    // Needs a name that is not empty, as front() has no meaning otherwise; Begin returns early for
    // an empty one. "3.Map" and "10.Map" give true, "1.Logo" and a plain name give false.
    return std::isdigit(static_cast<unsigned char>(firstScene.front())) && !firstScene.starts_with("1.") &&
           !firstScene.starts_with("2.");
}

}  // namespace

std::filesystem::path ShippedAssetFolder() { return ExecutableFolder().parent_path() / "assets"; }

// The engine reads _options, not the parameter, which has been moved from by then; _options must
// stay declared before _engine.
GameRun::GameRun(RunOptions options) : _options(std::move(options)), _engine(_options.engine) {
    RequireAssets(_options.scene);
    Prefs::Open();
    for (const auto& [key, value] : _options.settings) Settings::Set(key, value);
    InstallStandIns(_options.advert);
}

void GameRun::Begin(DeviceFactory makeDevice) {
    Graphics::InstallDevice(std::move(makeDevice));
    if (_options.scene.empty()) return;
    if (SkipsTheSplash(_options.scene)) LoadLanguagePack();
    Scenes::Load(_options.scene);
    Scenes::ApplyPendingLoad();
}

void GameRun::SetFocus(bool focused) {
    // A repeated focus event stops here, so keys are released and preferences committed once for
    // each loss of focus.
    if (focused == Application::HasFocus()) return;
    Application::SetFocus(focused);
    if (focused) return;
    InputFeed::ReleaseAll();
    Prefs::Commit();
}

}  // namespace host
