/*
 * Turns the touches on one food into a purchase, a meal or a return to its slot. Refresh works out
 * from the price and the servings whether the food can be dragged, then sets the tag and the
 * listeners to match; it runs on Init, after a meal and after a payment. OnRelease chooses the
 * way: a food that is free or held goes to Feed or PutBack, another may go to Buy. Touches are off
 * while the food flies or is being paid for, and come back when that animation ends.
 */
#include "toys/kitchen/toy_item_kitchen_item.h"

#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/input/input_manager.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/kitchen/toy_item_kitchen.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 TAG_POSITION{0, -0.291f};
constexpr float TAG_SCALE = 0.7f;
constexpr float HELD_SCALE = 1.1f;
constexpr float BITE_SCALE = 0.25f;
constexpr float SHORT_MOVE_SECONDS = 0.3f;
constexpr float FEED_SECONDS = 0.5f;
constexpr float GUIDE_SECONDS_AFTER_FOOD = 6;
constexpr int COINS_THROWN = 5;
constexpr float THROWN_COIN_SCALE = 0.65f;

ContentSelectData& Servings() { return UserControl::UserData().ContentSelectData; }

}  // namespace

REGISTER_COMPONENT(ToyItemKitchenItem);

void ToyItemKitchenItem::Describe(Fields& fields) { fields("cointagGO", _cointagGO)("text", _text)("parent", _parent); }

void ToyItemKitchenItem::Init(const DBFoodData& data) {
    _data = data;
    // An item may be filled again after a release, and has to take touches once more.
    _isReleased = false;
    _kitchen = Object()->GetComponentInParent<ToyItemKitchen>();
    _userInput = GetComponent<UserInput>();
    _spriteRenderer = GetComponent<Sprite>();
    _spriteRenderer->picture = DResourceControl::GetAtlas("contentselectInsideAtlas").GetSprite(data.foodName);
    Object()->SetName(data.foodName);
    Refresh();
}

void ToyItemKitchenItem::Release() {
    // From here on SetInteraction cannot enable the input. The tag's animation after a payment may
    // still end later and call Refresh, which asks for touches again.
    _isReleased = true;
    _userInput->RemoveAllListeners();
    SetInteraction(false);
    // Any flight has to stop before the position and the scale are reset, or the tween would go on
    // changing them.
    Tween::Kill(Object());
    ReturnToSlot();
    Object()->SetLocalScale(1);
}

void ToyItemKitchenItem::SetInteraction(bool active) { _userInput->SetEnabled(active && !_isReleased); }

void ToyItemKitchenItem::Refresh() {
    _isbuy = _data.cost == 0 || Servings().ConfirmFood(_data.id);
    _spriteRenderer->maskInteraction = MaskInteraction::VisibleInsideMask;
    SetCointag();
    SetupUserInput();
}

void ToyItemKitchenItem::SetCointag() {
    _cointagGO->SetActive(!_isbuy);
    // OnPaid shrinks the tag to 0, so its size has to be restored for the time when the servings
    // have run out.
    _cointagGO->SetLocalScale(TAG_SCALE);
    _text->text = std::to_string(_data.cost);
}

void ToyItemKitchenItem::SetupUserInput() {
    // Refresh comes here again after each meal and payment. Without this, the listeners would pile
    // up and one press would be handled several times.
    _userInput->RemoveAllListeners();
    _userInput->useDrag = _isbuy;
    _userInput->onPress.Add(this, [this] { OnPress(); });
    _userInput->onDrag.Add(this, [this] { OnDrag(); });
    _userInput->onRelease.Add(this, [this] { OnRelease(); });
    SetInteraction(true);
}

void ToyItemKitchenItem::OnPress() {
    Tween::Kill(Object());
    Tween::Scale(Object(), HELD_SCALE, SHORT_MOVE_SECONDS);
    _kitchen->CatchFood(Object());
    Extension::Play("contents_1_food_select");
}

void ToyItemKitchenItem::OnDrag() {
    // Under the mask the food would vanish on leaving the shelf. ReturnToSlot puts it back under
    // the mask.
    _spriteRenderer->maskInteraction = MaskInteraction::None;
    if (!_kitchen->IsEat()) _kitchen->CatLookFood(!DCommon::ContainsHandPosition(_kitchen->CatEyeBoundary));
}

void ToyItemKitchenItem::OnRelease() {
    const Vec2 finger = InputManager::Instance()->GetInputWorldPosition();
    _kitchen->NotouchGuide(GUIDE_SECONDS_AFTER_FOOD);
    Tween::Kill(Object());
    if (_isbuy) {
        SetInteraction(false);
        return _kitchen->EatCheck(finger) ? Feed() : PutBack();
    }
    ReturnToSlot();
    Tween::Scale(Object(), 1, SHORT_MOVE_SECONDS);
    if (_userInput->IsEnter) Buy();
}

void ToyItemKitchenItem::Feed() {
    Tween::Scale(Object(), BITE_SCALE, FEED_SECONDS);
    // Its row may be scrolled away and filled anew before it arrives.
    Tween::Jump(Object(), _kitchen->GetCatMouthPosition(), 0.5f, 1, FEED_SECONDS)
        .OnComplete(this, [this, food = _data] {
            ReturnToSlot();
            // The serving is used up before Refresh looks at what is left. After the last serving
            // of a paid food, the tag therefore returns and dragging is off.
            Servings().EatFood(food);
            Refresh();
            Tween::Scale(Object(), 1, FEED_SECONDS).From(0).SetEase(Ease::OutBack);
            _kitchen->Eat(food);
        });
}

void ToyItemKitchenItem::PutBack() {
    // The flight aims at the slot's position as it is now, so the arrows stay off until the food
    // has landed.
    _kitchen->SetInteractionArrow(false);
    Extension::Play("contents_1_food_put");
    Tween::Scale(Object(), 1, SHORT_MOVE_SECONDS);
    Tween::Jump(Object(), _parent->Position(), 0.35f, 1, SHORT_MOVE_SECONDS).OnComplete(this, [this] {
        _kitchen->SetInteractionArrow(true);
        SetInteraction(true);
        ReturnToSlot();
        DCommon::Tween_Object_Scaling(Object(), 1, 0, 0.05f, {});
    });
}

void ToyItemKitchenItem::ReturnToSlot() {
    Object()->SetParent(_parent);
    Object()->SetLocalPosition({0, 0});
    _spriteRenderer->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void ToyItemKitchenItem::Buy() {
    // Nothing is logged or locked unless BuyFood succeeds. After that, the arrows and this food
    // stay locked while the coins fly and the tag shrinks, until OnPaid's tween has ended.
    if (!Servings().BuyFood(_data)) return RefusePurchase();
    FirebaseManager::Instance()->CoinUse(_data.foodName);
    _kitchen->SetInteractionArrow(false);
    SetInteraction(false);
    UIManager::Instance()->AbsoluteUI->CoinBoxUI()->CoinPop(_cointagGO->Position(), THROWN_COIN_SCALE, COINS_THROWN,
                                                            {this, &ToyItemKitchenItem::OnPaid}, 0.5f);
}

void ToyItemKitchenItem::OnPaid() {
    Extension::Play("contents_1_food_free");
    Extension::Play("contents_1_food_purchase");
    Tween::Scale(_cointagGO, 0, SHORT_MOVE_SECONDS).SetEase(Ease::InBack).OnComplete(this, [this] {
        _kitchen->SetInteractionArrow(true);
        Refresh();
    });
}

void ToyItemKitchenItem::RefusePurchase() {
    Extension::Play("contents_1_food_fail");
    // A new tap may interrupt a shake halfway, so each shake starts afresh from TAG_POSITION and
    // the tag cannot drift. Four yoyo loops of 0.1 seconds end where they began.
    Tween::Kill(_cointagGO);
    _cointagGO->SetLocalPosition(TAG_POSITION);
    Tween::LocalMoveX(_cointagGO, 0.05f, 0.1f).SetLoops(4, LoopType::Yoyo);
}

}  // namespace Tuvani::Velvetpaw
