/*
 * Takes one customer from the end of the line to the counter, through its order and out again.
 * Init readies a pooled object, MoveNextPoint brings it nearer, and arrival at point 0 starts
 * Order, which opens the balloon, starts the clock in TimePlay and reports to FoodGameManager.
 * From then on the manager drives it: Joy when a dish is sent, FoodEat when it lands, Leave when
 * time runs out. An empty _foodOrderList is what marks a customer at the counter as finished.
 */
#include "minigames/food/food_customer.h"

#include "engine/ui/canvas.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/ui_manager.h"
#include "minigames/food/food_customer_creator.h"
#include "minigames/food/food_customer_talk.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_item.h"
#include "minigames/food/food_looks.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float STEP_SECONDS = 0.5f;
constexpr float BALLOON_CLOSE_DELAY = 0.5f;
constexpr float BITE_SECONDS = 0.1f;
constexpr float CASH_BOX_X = -3.8f;
constexpr float EXIT_X = -10;
constexpr float EXIT_SECONDS = 5;

std::string AnimationName(std::string_view animation) { return fmt::format("game03_food/customer/{}", animation); }

}  // namespace

REGISTER_COMPONENT(FoodCustomer);

void FoodCustomer::Describe(Fields& fields) {
    fields("talk", _talk)("foodCustomerCreator", _foodCustomerCreator)("skeleton", _skeleton)("points", _points);
}

void FoodCustomer::Init(int catIndex) {
    _catIndex = catIndex;
    Reset();
    Object()->SetPosition(_points.back()->Position());
    _foodOrderList = _foodCustomerCreator->GetOrderList();
    FoodLooks::SetCatType(_skeleton, catIndex);
    SetAnimationPlay("idle", true);
}

// A pooled customer still has the flags, order and clock of its last visit, so both Init and
// Release clear them here.
void FoodCustomer::Reset() {
    _isOrder = _adsSkip = _hasPaid = false;
    // Index 0 is the counter. With four points a customer starts at 3 and orders after three
    // steps.
    _pointIndex = static_cast<int>(_points.size()) - 1;
    _foodOrderList.clear();
    _talk->Object()->SetActive(false);
    StopAllSteps();
}

void FoodCustomer::Release() {
    Reset();
    MObjectPool::Recycle(this);
}

void FoodCustomer::MoveNextPoint() {
    if (_pointIndex <= 0) return;
    --_pointIndex;
    SetAnimationPlay("walk", true);
    // Customers enter 0.45 s apart but a step takes 0.5 s, so the next step can begin before this
    // one ends. Two moves at once would pull the cat to two places.
    Tween::Kill(Object());
    Extension::Play("cook_2_cat_step");
    Tween::Move(Object(), _points[_pointIndex]->Position(), STEP_SECONDS)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] {
            SetAnimationPlay("idle", true);
            // The order waits for the end of the walk; _pointIndex is already 0 while the cat is
            // still on its way.
            if (_pointIndex == 0) Order();
        });
}

void FoodCustomer::Order() {
    _isOrder = true;
    _talk->Init(_foodOrderList);
    Run(TimePlay());
    FoodGameManager::instance()->CurrentCustomer(this);
}

Task FoodCustomer::TimePlay() {
    const auto game = FoodGameManager::instance();
    const float limit = game->DBFoodGameData().time;
    bool warned = false;
    // It gives up in the very frame in which its time ends: one frame later, a dish could be on its way already.
    for (float elapsed = 0; elapsed < limit;) {
        co_await NextFrame();
        // Time stands still while the game is not in play, for example while a dish is in the air.
        if (!game->IsPlaying()) continue;
        elapsed += Time::Delta();
        const float fill = DCommon::GetPercent(elapsed, limit);
        _talk->SetFill(fill);
        // The exchange lets this through once per order, so the tears are not restarted in each
        // later frame.
        if (fill > FoodCustomerTalk::IMPATIENT && !std::exchange(warned, true)) {
            Extension::Play("cook_2_cat_wait");
            SetAnimationPlay("tears", true);
        }
    }
    game->CurrentCustomerLeave();
}

bool FoodCustomer::OrderFoodConfirm(int foodIndex) const { return std::ranges::count(_foodOrderList, foodIndex) > 0; }

void FoodCustomer::RemoveOrderIndex(int foodIndex) {
    const auto dish = std::ranges::find(_foodOrderList, foodIndex);
    // After ContinueReady the order is empty and the dish is not found; erasing end() would be
    // undefined. One copy goes at a time: {2, 2} becomes {2}.
    if (dish != _foodOrderList.end()) _foodOrderList.erase(dish);
}

// Strikes the dish off while it is still in the air, so that FoodEat can tell from the list alone
// whether it was the last.
void FoodCustomer::Joy(Ref<FoodItem> foodItem) {
    FoodCustomerTalk::TimerSoundStop();
    _talk->OnCheck(foodItem->FoodIndex());
    RemoveOrderIndex(foodItem->FoodIndex());
    if (_foodOrderList.empty()) DCommon::DelayCallback(BALLOON_CLOSE_DELAY, {this, &FoodCustomer::TalkHide});
    Extension::Play("cook_2_cat_get_food");
    SetAnimationPlay("joy", false);
    QueueAnimation("joy", false);
    QueueAnimation("idle", true);
}

void FoodCustomer::FoodEat(Ref<FoodItem> foodItem) {
    const auto game = FoodGameManager::instance();
    const bool finished = _foodOrderList.empty();
    if (finished) {
        if (!ADSSkip()) game->CompletedCustomer();
        // Ends TimePlay, so a customer who has everything can no longer run out of time.
        StopAllSteps();
    } else {
        _foodCustomerCreator->RemoveCustomer(this);
        game->SetGameStatus(GAME_STATUS::PLAY);
    }

    Swallow(foodItem);
    Extension::Play("cook_2_cat_eat_food");
    const TrackEntry eating = SetAnimationPlay("eat", false);
    if (!finished) return QueueAnimation("idle", true);
    eating.OnComplete({this, [this] {
                           // Has to come before EnterNextCustomer: CustomerMoveNext holds the line
                           // while its first customer stands at the counter with an empty order.
                           _foodCustomerCreator->RemoveCustomer(this);
                           GoToCalculate();
                           _foodCustomerCreator->EnterNextCustomer();
                       }});
}

void FoodCustomer::Swallow(Ref<FoodItem> foodItem) {
    const float mouth = _skeleton->FindBone("cat_food").WorldPosition().y;
    Tween::MoveY(foodItem->Object(), mouth, BITE_SECONDS).OnComplete(foodItem, [foodItem] {
        const std::string splash = FoodLooks::Splash(foodItem->FoodIndex());
        if (!splash.empty()) PlayEffect(splash, foodItem->Object()->Position());
        // Comes last, because the splash takes its place from where the dish is now.
        foodItem->RePosition();
    });
}

void FoodCustomer::GoToCalculate() {
    Quit().OnUpdate(this, [this] {
        // Checked on each update of the walk out. The first one left of -3.8 pays, and _hasPaid
        // keeps the rest of the way to -10 from paying again.
        if (ADSSkip() || _hasPaid || Object()->LocalPosition().x >= CASH_BOX_X) return;
        _hasPaid = true;
        _foodCustomerCreator->CustomerCalculate();
    });
}

void FoodCustomer::Fail() {
    Extension::Play("cook_2_cat_wish");
    SetAnimationPlay("reject", false);
    QueueAnimation("idle", true);
}

// Walks out through Quit alone, without the check in GoToCalculate, so a customer who gave up pays
// nothing.
void FoodCustomer::Leave() {
    TalkHide();
    const auto walkOff = [this] {
        _foodCustomerCreator->RemoveCustomer(this);
        _foodCustomerCreator->EnterNextCustomer();
        Quit();
    };
    SetAnimationPlay("fail", false).OnComplete({this, walkOff});
}

Tween FoodCustomer::Quit() {
    SetAnimationPlay("walk", true);
    return Tween::LocalMoveX(Object(), EXIT_X, EXIT_SECONDS).OnComplete(this, [this] { Release(); });
}

// With the order cleared, FoodEat takes the one dish served next as the last, however many were
// still open.
void FoodCustomer::ContinueReady() {
    _foodOrderList.clear();
    TalkHide();
    StopAllSteps();
}

// Needs a balloon that Init has opened, since TutorialOff puts it back under the parent noted
// there.
void FoodCustomer::TutorialOn() {
    _talk->TimerHide();
    StopAllSteps();
    _talk->Object()->SetParent(UIManager::Instance()->AbsoluteCanvas()->Object());
}

void FoodCustomer::TutorialOff() { _talk->ResetParent(); }

void FoodCustomer::TalkHide() { _talk->Hide(); }

TrackEntry FoodCustomer::SetAnimationPlay(std::string_view animation, bool loop) {
    return _skeleton->SetAnimation(0, AnimationName(animation), loop);
}

void FoodCustomer::QueueAnimation(std::string_view animation, bool loop) {
    _skeleton->AddAnimation(0, AnimationName(animation), loop);
}

}  // namespace Tuvani::Velvetpaw
