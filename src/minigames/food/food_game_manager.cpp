/*
 * Runs the food game: it sets up theme and level, judges each dish against the order of the
 * customer at the counter, and handles lives, score and the end. A customer reports through
 * CurrentCustomer, which puts the game into PLAY; SelectFood and CurrentCustomerLeave take it out
 * again while a dish flies or a cat walks off. _foodCustomer is set by that report, so SelectFood,
 * EatFood and the continue path need one to have come first.
 */
#include "minigames/food/food_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/food/food_bg.h"
#include "minigames/food/food_customer.h"
#include "minigames/food/food_customer_creator.h"
#include "minigames/food/food_item_creator.h"
#include "minigames/food/food_looks.h"
#include "minigames/food/food_menu_board.h"
#include "minigames/food/food_player_controller.h"
#include "minigames/food/food_tutorial.h"
#include "minigames/food/food_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int LINE_LENGTH = 4;
constexpr float LINE_DELAY = 2;  // so that the first order comes as the countdown ends
constexpr float FREE_DISH_DELAY = 0.5f;
constexpr float SUCCESS_DELAY = 1;
constexpr float CELEBRATION_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(FoodGameManager);

void FoodGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("foodMenu", _foodMenu)("foodUI", _foodUI)("foodItemCreator", _foodItemCreator);
    fields("foodCustomerCreator", _foodCustomerCreator)("playerController", _playerController);
    fields("foodBg", _foodBg)("tutorial", _tutorial);
}

void FoodGameManager::SetThema() {
    Thema = ReadThema<FoodGameThema>(DGameKeyBundle::FoodLastThema);
    _foodBg->SetPlace();
    // Made this early because the cut scene reads the queue to show the first customers.
    _foodCustomerCreator->CreateCustomerQueue();
}

void FoodGameManager::Init() {
    SetupGameResultData(FoodLooks::Dish(Thema == FoodGameThema::fast ? 0 : 1));
    const auto tables = GameData::Instance();
    _level = tables->GetDBFoodGameData(LevelId(tables->DBFoodGameDataList().size()));
    _foodBg->SetBG();
    _foodItemCreator->Init();
    _foodUI->Init();
    // Last, because the customers who come next read their patience and their orders from _level.
    StartOrTeach();
}

void FoodGameManager::Release() {
    _playerController->Release();
    _foodCustomerCreator->Release();
    _foodItemCreator->Release();
    _foodUI->Release();
    GameManager::Release();
}

void FoodGameManager::Quit() { _tutorial->Quit(); }

Task FoodGameManager::GameTutorial() {
    _isTutorial = true;
    co_await _tutorial->Play();
    // Falls before START, since EnterNextCustomer lets nobody in during a tutorial.
    _isTutorial = false;
    SetGameStatus(GAME_STATUS::START);
}

Task FoodGameManager::GameStart() {
    _foodUI->ShowInfo();
    co_await _foodMenu->CShow();
    _playerController->Init();
    _foodCustomerCreator->Init();
    // Runs alongside the countdown. The fourth customer enters at 2 + 1.35 s and sets off the
    // first one's third step, which ends at 3.85 s; with four points that is the arrival at the
    // counter.
    DCommon::DelayCallback(LINE_DELAY, {this, [this] { _foodCustomerCreator->EnterCustomerStart(LINE_LENGTH); }});
    co_await Countdown();
    _foodUI->ShowGauge();
}

void FoodGameManager::CurrentCustomer(Ref<FoodCustomer> customer) {
    _foodCustomer = customer;
    SetGameStatus(GAME_STATUS::PLAY);
}

bool FoodGameManager::SelectFood(Ref<FoodItem> foodItem) {
    if (_foodCustomer->OrderFoodConfirm(foodItem->FoodIndex())) {
        // Stops the customer's clock while the dish is in the air. FoodEat goes back to PLAY if
        // more is wanted; otherwise the next customer's order does.
        SetGameStatus(GAME_STATUS::NONE);
        _playerController->FoodCatch(foodItem);
        _foodCustomer->Joy(foodItem);
        return true;
    }
    // LoseLife tells whether the game goes on: if so, the customer merely refuses the dish and its
    // clock keeps running.
    LoseLife() ? _foodCustomer->Fail() : StopAtCounter();
    _playerController->Fail();
    return false;
}

void FoodGameManager::EatFood(Ref<FoodItem> foodItem) { _foodCustomer->FoodEat(foodItem); }

void FoodGameManager::CurrentCustomerLeave() {
    SetGameStatus(GAME_STATUS::NONE);
    Extension::Play("cook_2_heart_crack");
    LoseLife() ? _foodCustomer->Leave() : StopAtCounter();
    _playerController->Fail();
}

/// The last life is gone. The customer stays, to be served if the child continues.
void FoodGameManager::StopAtCounter() {
    _foodCustomer->Fail();
    _foodCustomer->TalkHide();
    SetGameStatus(GAME_STATUS::STOP);
}

void FoodGameManager::CompletedCustomer() {
    GameResultData.ADDScore();
    _foodUI->SetValue(CompletedCustomerCount());
    // Compared after the point is added and for equality, so with a customerCount of 5 the fifth
    // customer starts Succeed and a sixth would not start it again.
    if (CompletedCustomerCount() == _level.customerCount) Run(Succeed());
}

Task FoodGameManager::Succeed() {
    // Written ahead of the wait so that EnterNextCustomer, called when the last customer has
    // eaten, brings in nobody new.
    WriteStatus(GAME_STATUS::SUCCESS);
    if (IsCountingDown()) {
        co_await Until([this] { return !IsCountingDown(); });
    } else {
        co_await Seconds(SUCCESS_DELAY);
    }
    WriteStatus(GAME_STATUS::NONE);
    SetGameStatus(GAME_STATUS::SUCCESS);
}

void FoodGameManager::SetCoin() { GameResultData.coin += _level.GetCoin(); }

Task FoodGameManager::GameContinueAfterADS() {
    _foodCustomerCreator->CustomerList().front()->OnADSSkip();
    RegainLife();
    // Picked now, while the order still has its dishes; ContinueReady empties it half a second
    // later.
    const Ref<FoodItem> dish = _foodItemCreator->FooditemList().at(Random::Pick(_foodCustomer->FoodOrderList()));
    const auto serveForFree = [this, dish] {
        // Has to come before Joy, which closes the balloon only if it finds the order empty.
        _foodCustomer->ContinueReady();
        _foodCustomer->Joy(dish);
        _playerController->FoodCatch(dish);
    };
    DCommon::DelayCallback(FREE_DISH_DELAY, {this, serveForFree});
    co_await Countdown();
}

Task FoodGameManager::GameRestart() {
    // The release also empties the customer queue, which GameStart fills again. Theme and level
    // stay as they are, since neither is read anew here.
    co_await CoverAndRelease(Tweens::Kill);
    _foodItemCreator->Init();
    _foodUI->Init();
    _playerController->Idle();
    Extension::Play("bgm_cook");
    co_await UncoverAndStart();
}

Task FoodGameManager::GameCompleted() {
    // The next theme and the save come before the two seconds of celebration, so they do not
    // depend on the player staying to watch.
    StoreNextThema(DGameKeyBundle::FoodLastThema);
    GameSuccessSave();
    DEffectManager::Instance()->PlayInatantiate("food/18_full_pop", "cook_2_particle");
    _playerController->Completed();
    co_await Seconds(CELEBRATION_SECONDS);
    co_await GameManager::GameCompleted();
}

}  // namespace Tuvani::Velvetpaw
