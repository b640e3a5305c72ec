#include "minigames/frame/game_scene.h"

#include "engine/tween/tween.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/scenes/audio_configuration_handler.h"
#include "minigames/frame/game_cut_scene.h"
#include "minigames/frame/game_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/sound_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float FADE_SECONDS = 1;

void StopTweensAndSounds() {
    Tween::KillAll();
    SoundManager::Instance()->StopAll();
}

}  // namespace

REGISTER_COMPONENT(GameScene);

void ReportGameEvent(std::string_view suffix) {
    FirebaseManager::Instance()->SessionStart(fmt::format("minigame_{}{}", GameScene::GameInfoData().GameType, suffix));
}

void GameScene::ReturnToWorld(bool showAds) {
    StopTweensAndSounds();
    DSceneLoadManager::Instance()->SceneLoad(GameInfoData().EnterContentSceneName, showAds, ScreenEffectType::Heart);
}

void GameScene::Describe(Fields& fields) {
    DContentBase::Describe(fields);
    fields("gameCutScene", _gameCutScene)("gameManager", _gameManager);
}

void GameScene::Init() {
    ReportGameEvent("");
    FirebaseManager::Instance()->ContentsPlaytimeStart(std::string(ToString(GameInfoData().GameType)));
    _gameManager->SetThema();
    Run(IEPlay());
}

Task GameScene::IEPlay() {
    // The rhythm game sees to a change of the audio device itself.
    if (GameInfoData().GameType == GAME_TYPE::rhythm) GetComponent<AudioConfigurationHandler>()->SetEnabled(false);
    co_await EndOfFrame();
    co_await _gameCutScene->ICutScene();
    co_await DSceneLoadManager::Instance()->CFadeIn({}, FADE_SECONDS);
    co_await _gameCutScene->IUnLoad();
    _gameManager->Open();
    co_await DSceneLoadManager::Instance()->CFadeOut({}, FADE_SECONDS);
}

// The music is left to the scene loader, which keeps it when the change asks to continue the sound: the win's music
// plays on into the reward scene until that scene's own tune.
void GameScene::Release() {
    Tween::KillAll();
    const auto sound = SoundManager::Instance();
    sound->StopAllNarr();
    sound->StopAllEffect();
    sound->StopAllUI();
    _gameManager->Close();
}

void GameScene::OnBackClick() {
    if (DSceneLoadManager::Instance()->IsSceneLoading()) return;
    StopAllSteps();
    if (_gameCutScene->Object()->IsActive()) _gameCutScene->Dispose();
    if (_backBtn) _backBtn->onComplete.RemoveAll();
    _gameManager->Leave();
    ReturnToWorld(_showAds);
}

void GameScene::OnDestroy() {
    if (FirebaseManager::Exist()) FirebaseManager::Instance()->ContentsPlaytimeEnd();
}

}  // namespace Tuvani::Velvetpaw
