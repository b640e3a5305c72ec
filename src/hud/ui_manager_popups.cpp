// The UIManager's popups and cards. They have a file to themselves because they include half the game.

#include "hud/ui_manager.h"

#include "data/saved/user_cat_data.h"
#include "engine/ui/canvas.h"
#include "hud/popups/attendancy_popup_ui.h"
#include "hud/popups/cat_egg_time_popup_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/popups/coin_gift_popup_ui.h"
#include "hud/popups/coin_reward_ads_popup_ui.h"
#include "hud/popups/game_list_popup_ui.h"
#include "hud/popups/ui_input_cat_egg_slider.h"
#include "minigames/frame/popups/game_popup_ui.h"
#include "toys/combine/combine_ui.h"
#include "world/cats/cat_egg_model.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

// Returns the popup after Init has run, so the caller can go on working with it. The prefab has to
// carry a CatListPopupUI, since the result of GetComponent is used unchecked.
Ref<CatListPopupUI> UIManager::ShowCatListPopupUI() {
    const auto popup = SpawnOn(_uiCanvas, "Prefabs/UI/CatListPopupUI")->GetComponent<CatListPopupUI>();
    popup->Init();
    return popup;
}

void UIManager::ShowGameListPopupUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/GameListPopupUI")->GetComponent<GameListPopupUI>()->Init();
}

void UIManager::ShowCoinGiftPopupUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/CoinGiftPopupUI")->GetComponent<CoinGiftPopupUI>()->Init();
}

void UIManager::ShowCoinRewardADSPopupUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/CoinRewardADSPopupUI")->GetComponent<CoinRewardADSPopupUI>()->Init();
}

// The old popups close before the new one is spawned; the other way round, UI_PopupClose would
// find the new one on the canvas and close it too.
void UIManager::ShowAttendancyPopupUI_Init() {
    UI_PopupClose();
    SpawnOn(_uiCanvas, "Prefabs/UI/AttendancyPopupUI")->GetComponent<AttendancyPopupUI>()->Init();
}

// Spawns the same prefab as ShowAttendancyPopupUI_Init; the two differ only in the method that
// then starts it.
void UIManager::ShowAttendancyPopupUI_Show() {
    UI_PopupClose();
    SpawnOn(_uiCanvas, "Prefabs/UI/AttendancyPopupUI")->GetComponent<AttendancyPopupUI>()->Show();
}

void UIManager::ShowEggTimePopupUI(CAT_TYPE catType) {
    SpawnOn(_uiCanvas, "Prefabs/UI/CatEggTimePopupUI")->GetComponent<CatEggTimePopupUI>()->Init(catType);
}

// The continue, failed and result screens share the class GamePopupUI, so what sets them apart
// lies in their prefabs.
void UIManager::ShowGameContinueUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/Game/Common/GameContinueUI")->GetComponent<GamePopupUI>()->Init();
}

void UIManager::ShowGameFailedUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/Game/Common/GameFailedUI")->GetComponent<GamePopupUI>()->Init();
}

void UIManager::ShowGameResultUI() {
    SpawnOn(_uiCanvas, "Prefabs/UI/Game/Common/GameResultUI")->GetComponent<GamePopupUI>()->Init();
}

// Searches below _uiCanvas only, so the cards and sliders on _worldCanvas stay open.
void UIManager::UI_PopupClose() {
    for (const auto& popup : _uiCanvas->Object()->GetComponentsInChildren<PopupUIBase>()) popup->Close({});
}

// Keeps at most one card open: those already shown are told to close before the new one joins the
// same canvas.
Ref<CombineUI> UIManager::ShowCombineUI(const DBCatData& dbCatData, Vec2 position) {
    for (const auto& shown : _worldCanvas->Object()->GetComponentsInChildren<CombineUI>()) shown->Close({}, {});

    const auto card = SpawnOn(_worldCanvas, "Prefabs/UI/CombineUI")->GetComponent<CombineUI>();
    card->Object()->SetPosition(position);
    card->Init(dbCatData);
    return card;
}

// Closes no earlier slider, unlike ShowCombineUI, so several eggs can show theirs at once. The
// model needs its CatModel and catData in place, because the type is read from them here.
Ref<UIInputCatEggSlider> UIManager::CreateEggTimeSlider(Ref<CatEggModel> model, Vec2 position) {
    const auto slider = SpawnOn(_worldCanvas, "Prefabs/UI/CatEggSliderUI")->GetComponent<UIInputCatEggSlider>();
    slider->Object()->SetPosition(position);
    slider->Init(model->CatModel()->catData->type, {model, [model] { model->Refresh(); }});
    return slider;
}

}  // namespace Tuvani::Velvetpaw
