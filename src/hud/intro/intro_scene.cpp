/*
 * Plays the intro as a film of four steps while the user's data loads beside it, then opens the
 * last world. The end of the film and a press on the back button both lead to NextScene, which
 * waits for the data if need be. _film is the handle by which a skip ends the film, and _skip lets
 * that happen once and silences later sounds.
 */
#include "hud/intro/intro_scene.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/loading/data_downloader.h"
#include "data/user_control.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/resolution/camera_auto_aspect.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int NO_STEP = -1;
constexpr float FADE_SECONDS = 1;
constexpr float ZOOM_SECONDS = 2;

constexpr float WALK_SECONDS = 3.35f;
constexpr float WALK_CAMERA_X = 7.2f;
constexpr float WALK_CAMERA_SECONDS = 3;
constexpr float BUSH_CAMERA_X = 9;
constexpr float BUSH_CAMERA_SIZE = 2.7f;
constexpr float BUSH_SECONDS = 1.5f;
constexpr float NEST_CAMERA_SIZE = 2.6f;
constexpr float NEST_ZOOM_DELAY = 0.5f;
constexpr float NEST_SECONDS = 2.5f;
constexpr float FLIGHT_TRACK_TIME = 2;
constexpr float FLIGHT_SECONDS = 1.2f;

}  // namespace

REGISTER_COMPONENT(IntroScene);

void IntroScene::Describe(Fields& fields) {
    DSceneBase::Describe(fields);
    fields("steps", _steps)("way", _way)("downloader", _downloader)("stepDuration", _stepDuration);
    fields("intro_pompitto0", _intro_pompitto0)("intro_egg1", _intro_egg1);
    fields("intro_pompitto2", _intro_pompitto2)("intro_egg3", _intro_egg3);
}

void IntroScene::ShowScene() {
    _cameraMain = Camera::Main();
    _initCameraSize = _cameraMain->orthographicSize;
    FirebaseManager::Instance()->SessionStart("intro");
    Init();
}

void IntroScene::Init() { _film = Run(CoInit()); }

Task IntroScene::CoInit() {
    SoundPlay("bgm_intro_01");
    SoundPlay("intro_back_02");
    SetpActive(NO_STEP);
    // A task of its own, not a step of the film: after a skip has disposed the film, NextScene
    // still waits for this.
    Run(LoadData());

    co_await CoStep_0();
    co_await CoStep_1();
    co_await CoStep_2();
    co_await CoStep_3();
    // Stored only when the film has run to its end; a skip does not get here.
    Prefs::SetInt(DGameKeyBundle::IntroSceneSkip, 1);
    co_await NextScene();
}

Task IntroScene::LoadData() {
    co_await _downloader->ILoad();
    UserControl::Init();
    // NextScene goes on as soon as this is set, so it must come after both the download and Init.
    _isDataLoaded = true;
    // The button depends on the key that CoInit stores after a full showing, so a first showing
    // runs without it.
    _backBtn->Object()->SetActive(Prefs::HasKey(DGameKeyBundle::IntroSceneSkip));
}

// The guide strolls through the wood, until something stirs in a bush.
Task IntroScene::CoStep_0() {
    const auto camera = _cameraMain->Object();
    SetpActive(0);
    Tween::LocalMoveX(_intro_pompitto0->Object(), _way->Position().x, WALK_SECONDS).SetEase(Ease::Linear);
    Tween::LocalMoveX(camera, WALK_CAMERA_X, WALK_CAMERA_SECONDS).SetEase(Ease::Linear);
    const auto stop = [this](const std::string&) {
        SoundPlay("narr_kitten_03");
        _hasStopped = true;
    };
    // The halt comes from the animation, not from a timer. The callback ignores the event's name,
    // so the first event of any name ends the wait.
    _intro_pompitto0->SetAnimation(0, "intro/cutscene_01", false).OnEvent({this, stop});
    co_await Until([this] { return _hasStopped; });

    SetAutoAspect(false);
    Tween::LocalMoveX(camera, BUSH_CAMERA_X, ZOOM_SECONDS);
    Tween::OrthoSize(_cameraMain, BUSH_CAMERA_SIZE, ZOOM_SECONDS);
    // The zoom takes 2 seconds and this wait 1.5, so the fade begins while the camera is still
    // closing in.
    co_await Seconds(BUSH_SECONDS);
    co_await WaitforFadeIn();
    SetAutoAspect(true);
}

// The leaves part over an egg.
Task IntroScene::CoStep_1() {
    SetAutoAspect(false);
    // Ends a zoom that may be left from the step before, which would work against the size set
    // next.
    Tween::Kill(_cameraMain);
    _cameraMain->orthographicSize = NEST_CAMERA_SIZE;
    // The delay of 0.5 and the zoom of 2 seconds add up to NEST_SECONDS, so the camera is back at
    // its first size when the next fade begins. Change these values together.
    Tween::OrthoSize(_cameraMain, _initCameraSize, ZOOM_SECONDS).SetDelay(NEST_ZOOM_DELAY).OnComplete(this, [this] {
        SetAutoAspect(true);
    });
    Reveal(1);
    SoundPlay("intro_egg");
    SoundPlay("narr_kitten_84");
    _cameraMain->Object()->SetLocalX(0);
    _intro_egg1->SetAnimation(0, "cutscene_02", false);
    co_await Seconds(NEST_SECONDS);
    co_await WaitforFadeIn();
}

// The guide flies it home.
Task IntroScene::CoStep_2() {
    Reveal(2);
    SoundPlay("narr_kitten_04");
    // Starts the animation 2 seconds in.
    _intro_pompitto2->SetAnimation(0, "intro/cutscene_03", false).SetTrackTime(FLIGHT_TRACK_TIME);
    co_await Seconds(FLIGHT_SECONDS);
    co_await WaitforFadeIn();
}

// It is tucked into bed.
Task IntroScene::CoStep_3() {
    Reveal(3);
    SoundPlay("narr_kitten_05");
    // Ends the film _stepDuration before the animation does: 6 seconds of animation and a value of
    // 1 give a wait of 5.
    co_await Seconds(_intro_egg3->SetAnimation(0, "cutscene_04", false).Duration() - _stepDuration);
}

// The skip must take a press at any moment, also while the screen is white.
Task IntroScene::WaitforFadeIn() {
    co_await DSceneLoadManager::Instance()->CFadeIn({}, FADE_SECONDS, DSceneLoadManager::Touch::Open);
}

Task IntroScene::WaitforFadeOut() { co_await DSceneLoadManager::Instance()->CFadeOut({}, FADE_SECONDS); }

Task IntroScene::NextScene() {
    // The wait below can be long, and a press during it must not start a second NextScene.
    _backBtn->onComplete.RemoveAll();
    if (!_isDataLoaded) co_await Until([this] { return _isDataLoaded; });

    const int world = GameData::LastContetnSceneIndex();
    ContentSelectManager::Instance()->SceneChangeData.SetType(CAT_TYPE::none, TOY_TYPE::none, SCENE_TYPE::none);
    const auto loader = DSceneLoadManager::Instance();
    loader->CancelFade();  // the loader takes no scene during one of the film's fades
    loader->SceneLoad(WorldSceneName(world), false,
                      world == HOUSE_WORLD ? ScreenEffectType::Fade : ScreenEffectType::Balloon);
}

void IntroScene::OnBackClick() {
    // The first press sets the flag and goes on; later ones return.
    if (std::exchange(_skip, true)) return;
    // Disposed first, so that the film cannot reach NextScene as well or start another step.
    _film.Dispose();
    SoundManager::Instance()->StopAll();
    Run(NextScene());
}

void IntroScene::SetpActive(int index) {
    // NO_STEP equals no index, so it hides them all.
    for (int step = 0; step < std::ssize(_steps); ++step) _steps[step]->SetActive(step == index);
}

void IntroScene::Reveal(int step) {
    // The step is switched while the screen is still covered, and the fade then uncovers it.
    SetpActive(step);
    Run(WaitforFadeOut());  // beside the step, which does not wait for it
}

void IntroScene::SetAutoAspect(bool enabled) { _cameraMain->GetComponent<CameraAutoAspect>()->SetEnabled(enabled); }

void IntroScene::SoundPlay(const std::string& key) {
    if (!_skip) Extension::Play(key);
}

}  // namespace Tuvani::Velvetpaw
