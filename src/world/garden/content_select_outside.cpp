/*
 * Runs the garden from its start to the way back to the house. Init hands over to IStartContent,
 * which keeps interaction off while either the tutorial or the come-back plays, and gives it back
 * at the end. The come-back overrides see to the balloon, and those for content, game and balloon
 * place it before anything else happens.
 */
#include "world/garden/content_select_outside.h"

#include "data/game_data.h"
#include "foundation/behaviours/d_move_to_target.h"
#include "foundation/resolution/resolution_manager.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/balloon/toy_interaction_air_balloon.h"
#include "world/content_select_manager.h"
#include "world/garden/content_select_tutorial_out_side.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 MOON_FROM_CORNER{4, 1.5f};

}  // namespace

REGISTER_COMPONENT(ContentSelectOutside);

void ContentSelectOutside::Describe(Fields& fields) {
    ContentSelect::Describe(fields);
    fields("tutorial", _tutorial)("moon", _moon)("moonPivot", _moonPivot);
    fields("toyInteractionAirBalloon", _toyInteractionAirBalloon);
}

Task ContentSelectOutside::Load() {
    co_await ContentSelect::Load();
    GameData::SetLastContetnSceneIndex(GARDEN_WORLD);
}

void ContentSelectOutside::Init() {
    // Set before IStartContent runs, since PlayBGM chooses from these.
    _bgmKeys = {"bgm_contents_out", "bgm_contents_out_02"};
    // Puts the pivot 4 units left of and 1.5 below the top right corner: a half height of 3.6
    // gives y = 2.1.
    _moonPivot->SetLocalPosition(ResolutionManager::Instance()->GameRealSize() - MOON_FROM_CORNER);
    _moon->SetActive(true);
    Run(IStartContent());
    FirebaseManager::Instance()->SessionStart("outside");
}

Task ContentSelectOutside::IStartContent() {
    const auto worlds = ContentSelectManager::Instance();
    worlds->SetInteraction(false);
    if (_tutorial->IsCompletedTutorial()) {
        PlayBGM();
        // On a first visit this is not run; the tutorial takes its passenger from the record
        // itself.
        co_await ICombackScene();
    } else {
        Extension::Play(TUTORIAL_MUSIC);
        co_await _tutorial->ITutorial();
        Extension::Stop(TUTORIAL_MUSIC);
        PlayBGM();
    }
    worlds->SetInteraction(true);
}

void ContentSelectOutside::OnBackClick() {
    const auto loader = DSceneLoadManager::Instance();
    // The tutorial counts as completed once its key is saved at its end, so the way back is closed
    // until then.
    if (loader->IsSceneLoading() || !_tutorial->IsCompletedTutorial()) return;
    Record().SetType(CAT_TYPE::none, TOY_TYPE::none, SCENE_TYPE::contentselect);
    loader->SceneLoad(GameData::ContentSelectInsideScene, false, ScreenEffectType::Balloon);
}

Task ContentSelectOutside::ICombackContent() {
    _toyInteractionAirBalloon->BalloonDefalutPosition();
    co_await NextFrame();
}

Task ContentSelectOutside::ICombackGame() {
    _toyInteractionAirBalloon->BalloonDefalutPosition();
    co_await ContentSelect::ICombackGame();
}

Task ContentSelectOutside::ICombackBalloon() {
    _toyInteractionAirBalloon->BalloonDefalutPosition();
    co_await ContentSelect::ICombackBalloon();
}

Task ContentSelectOutside::ICombackToy() {
    if (Record().ToyType != TOY_TYPE::balloon) co_return;
    // A cat in the record rides the balloon down; without one the balloon just stands waiting.
    co_await (Record().CatType == CAT_TYPE::none ? ICombackContent() : _toyInteractionAirBalloon->BalloonOutSideLand());
}

Task ContentSelectOutside::ICombackGameReward() {
    // A toy that the garden lacks leaves the camera where it is.
    if (const auto toy = ToyManager::Instance()->GetToyItem(Record().ToyType)) LookAt(toy->Object()->Position());
    co_await ICombackContent();
}

}  // namespace Tuvani::Velvetpaw
