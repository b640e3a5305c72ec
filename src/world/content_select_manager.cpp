/*
 * Decides how a cat gets to a toy and how the player gets to the other world. A toy of the other
 * world means a scene change; a toy of this one means a walk or, from afar, a carry behind a fade
 * that ends in OnToyPlay. A change of scene for a cat fills the hand-over record before the load
 * starts, because the root of the next world reads it when it comes up.
 */
#include "world/content_select_manager.h"

#include "data/game_data.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/house/content_select_inside.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float TOO_FAR_TO_WALK = 18.5f;
constexpr float CARRY_SECONDS = 0.15f;

}  // namespace

REGISTER_COMPONENT(ContentSelectManager);

const char* WorldSceneName(int world) {
    return world == HOUSE_WORLD ? GameData::ContentSelectInsideScene : GameData::ContentSelectOutsideScene;
}

// The type of the root decides the index: whatever is not a ContentSelectInside counts as the
// garden.
void ContentSelectManager::SetContentSelect(Ref<ContentSelect> contentSelect) {
    CurrentContentSelect = contentSelect;
    _currentContentSelectIndex = contentSelect.As<ContentSelectInside>() ? HOUSE_WORLD : GARDEN_WORLD;
}

void ContentSelectManager::SetTouchInteraction(bool active) { ContentSelectTouchManager::Instance()->SetDrag(active); }

void ContentSelectManager::SetInteraction(bool active) {
    SetTouchInteraction(active);
    ContentSelectTouchManager::Instance()->SetCameraActive(active);
    CatManager::Instance()->AutoShowCatBalloon(active);
    GarbageManager::Instance()->SetInteraction(active);
}

void ContentSelectManager::SceneChange(const std::string& scenename) {
    DSceneLoadManager::Instance()->SceneLoad(scenename, false, ScreenEffectType::HeartHideLoading);
}

void ContentSelectManager::CatSelectToy(Ref<CatModel> catModel, TOY_TYPE toyType) {
    const int world = GameData::Instance()->GetDBToyData(toyType).area;
    if (world != _currentContentSelectIndex) {
        SceneChangeData.SetType(catModel->Type(), toyType, SCENE_TYPE::balloon);
        return SceneChange(WorldSceneName(world));
    }
    const auto toy = ToyManager::Instance()->GetToyItem(toyType);
    if (!toy) return Log::Error("This world has no toy \"{}\"", toyType);
    if (Distance(catModel->Object()->Position(), toy->StartPointPosition()) < TOO_FAR_TO_WALK) {
        // Off for the walk; OnToyPlay turns it on again if the toy refuses the cat.
        catModel->SetInteraction(false);
        catModel->CatModelPlayController()->GoToToy(toy);
    } else {
        catModel->Run(CarryToToy(catModel, toy));  // the cat's own step, which ends if the world goes with it
    }
}

Task ContentSelectManager::CarryToToy(Ref<CatModel> cat, Ref<ToyItem> toy) {
    const auto touch = ContentSelectTouchManager::Instance();
    const auto controller = cat->CatModelPlayController();
    UIManager::Instance()->UI_PopupClose();
    CatManager::Instance()->CatchAlloff();  // the finger is about to lose it, and would never put it down
    SetTouchInteraction(false);
    touch->SetCameraActive(false);
    controller->SpineControllerActive(true);
    // Waited for, so that the jump of cat and camera below happens behind the covered screen.
    co_await DSceneLoadManager::Instance()->CFadeIn({}, CARRY_SECONDS);

    controller->SpineControllerActive(false);
    controller->SetAgnetPosition(toy->StartPointPosition());
    // Started but not awaited: it is given 0.15 seconds and runs beside the fade-out, which is
    // given 0.075.
    touch->SetCameraMove(toy->StartPointPosition(), {}, CARRY_SECONDS);
    co_await DSceneLoadManager::Instance()->CFadeOut({}, CARRY_SECONDS / 2);

    SetTouchInteraction(true);
    touch->SetCameraActive(true);
    OnToyPlay(toy, cat);
}

void ContentSelectManager::CatSelectFromCatPopup(CAT_TYPE catType) {
    SceneChangeData.SetType(catType, TOY_TYPE::none, SCENE_TYPE::catselect);
    DSceneLoadManager::Instance()->SceneLoad(GameData::ContentSelectInsideScene, false, ScreenEffectType::Balloon);
}

void ContentSelectManager::OnToyPlay(Ref<ToyItem> toyItem, Ref<CatModel> catModel) {
    // A refusal must undo what CatSelectToy did before the walk, or the cat would stay deaf to
    // touches.
    if (toyItem->OnPlay(catModel)) return;
    catModel->SetInteraction(true);
    catModel->CatModelPlayController()->QuitToy();
}

Task ContentSelectManager::WaitForSound(std::string key) { co_await Extension::PlayAndWait(key); }

}  // namespace Tuvani::Velvetpaw
