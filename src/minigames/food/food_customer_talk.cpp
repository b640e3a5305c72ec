/*
 * Shows an order as a balloon with one icon per dish and a clock that FoodCustomer fills from its
 * own timer. Init may run again on the same balloon, so it first undoes what the last order left
 * behind. OnCheck marks dishes one by one, and Hide shrinks the balloon without switching its
 * object off.
 */
#include "minigames/food/food_customer_talk.h"

#include "engine/ui/image.h"
#include "minigames/food/food_looks.h"
#include "minigames/frame/game_art.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* TIMER_SOUND = "cook_2_order_timer";
constexpr float POP_SECONDS = 0.5f;
constexpr float BOB_PIXELS = 5;

Tween PopUp(Ref<SceneObject> object) { return Tween::Scale(object, 1, POP_SECONDS).From(0).SetEase(Ease::OutBack); }

}  // namespace

REGISTER_COMPONENT(FoodCustomerTalk);

void FoodCustomerTalk::FoodIcon::Describe(Fields& fields) { fields("icon", icon)("check", check); }

void FoodCustomerTalk::FoodIcon::Reset() const {
    icon->Object()->SetActive(false);
    check->SetActive(false);
}

void FoodCustomerTalk::FoodIcon::Init(int index) {
    FoodIndex = index;
    icon->Object()->SetActive(true);
    icon->picture = FoodLooks::Dish(index);
    icon->SetNativeSize();
}

void FoodCustomerTalk::FoodIcon::OnCheck() const {
    check->SetActive(true);
    PopUp(check);
}

void FoodCustomerTalk::Describe(Fields& fields) {
    fields("talkImage", _talkImage)("foodIcon", _foodIcon)("rectTransform", _rectTransform);
    fields("timerRect", _timerRect)("timeFill", _timeFill);
}

void FoodCustomerTalk::Init(const std::vector<int>& orderList) {
    Object()->SetActive(true);
    _timerRect->SetActive(true);
    // Noted on each opening, so that ResetParent can bring the balloon back after the tutorial has
    // moved it.
    _initParent = Object()->Parent();

    _talkImage->picture = GameArt::Named(orderList.size() == 1 ? "talk_one" : "talk_two");
    _talkImage->SetNativeSize();
    // Clears all slots first, since a shorter order would leave the old icons in the rest.
    for (const FoodIcon& slot : _foodIcon) slot.Reset();
    for (size_t i = 0; i < orderList.size(); ++i) _foodIcon.at(i).Init(orderList[i]);

    // The bobbing loops without end, so an earlier one has to be stopped, and its offset cleared,
    // before the balloon pops up again.
    Tween::Kill(_rectTransform);
    _rectTransform->SetLocalPosition({0, 0});
    SetFill(0);
    Extension::Play("cook_2_order_open");
    PopUp(_rectTransform).OnComplete(this, [this] {
        Tween::LocalMoveY(_rectTransform, -BOB_PIXELS, 1).SetRelative().SetLoops(-1, LoopType::Yoyo);
    });
}

void FoodCustomerTalk::Hide() {
    TimerSoundStop();
    Extension::Play("cook_2_order_close");
    Tween::Kill(_rectTransform);
    Tween::Scale(_rectTransform, 0, POP_SECONDS).SetEase(Ease::InBack);
}

void FoodCustomerTalk::OnCheck(int foodIndex) {
    const auto slot = std::ranges::find_if(_foodIcon, [foodIndex](const FoodIcon& each) {
        // Hidden slots keep an old FoodIndex, hence the test for an active icon. The test of the
        // mark serves doubles: for {2, 2} the first dish marks slot 0, the second slot 1.
        return each.icon->Object()->IsActive() && each.FoodIndex == foodIndex && !each.check->IsActive();
    });
    if (slot != _foodIcon.end()) slot->OnCheck();
}

void FoodCustomerTalk::SetFill(float amount) {
    _timeFill->fillAmount = std::min(amount, 1.f);
    // Runs every frame while the clock does; without the check the sound would start afresh each
    // time.
    if (amount > IMPATIENT && !Extension::IsPlaying(TIMER_SOUND)) Extension::Play(TIMER_SOUND);
}

void FoodCustomerTalk::TimerSoundStop() { Extension::Stop(TIMER_SOUND); }

}  // namespace Tuvani::Velvetpaw
