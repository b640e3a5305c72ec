/*
 * Turns a tap on a dish into a serving and brings the dish back afterwards. Init must come first,
 * as it records the platter to which the dish returns. A release over the dish lets the game
 * manager judge it: an ordered dish loses its listeners, a wrong one shakes. GotoPlate flies it to
 * the plate and reports the landing through EatFood. RePosition then returns it to its platter and
 * makes it tappable again.
 */
#include "minigames/food/food_item.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_looks.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 STANDING_POSITION{0, -0.2f};
constexpr Vec2 LEANING_POSITION{-0.7f, -0.42f};
constexpr float LEANING_DEGREES = -45;
constexpr int DRUMSTICK = 5;  // of the fast food; it cannot stand

constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float SHAKE_WIDTH = 0.05f;
constexpr float SHAKE_SECONDS = 0.1f;
constexpr float SERVED_SCALE = 0.8f;
constexpr float SERVE_SECONDS = 0.5f;
constexpr float SPARKLE_DELAY = 0.35f;
constexpr float SPARKLE_HEIGHT = 0.5f;
constexpr float VANISH_SECONDS = 0.1f;
constexpr float RETURN_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(FoodItem);

void FoodItem::Describe(Fields& fields) {
    fields("userInput", _userInput)("spriteRenderer", _spriteRenderer)("plateTransform", _plateTransform);
}

void FoodItem::Init(int index) {
    _initParent = Object()->Parent();
    _foodIndex = index;
    _spriteRenderer->picture = FoodLooks::Dish(index);
    LieOnPlatter();
    const auto box = GetComponent<BoxCollider>();
    // Lifts the box by half its height, so that its lower edge lies at the dish's origin: a height
    // of 2 gives an offset of 1.
    box->offset.y = box->size.y / 2;
    InitButton();
}

// Index 5 leans in the fast theme alone; in candy and bakery the same index stands upright.
bool FoodItem::IsLeaning() const {
    return FoodGameManager::instance()->Thema == FoodGameManager::FoodGameThema::fast && _foodIndex == DRUMSTICK;
}

Vec2 FoodItem::GetItemLocalPosition() const { return IsLeaning() ? LEANING_POSITION : STANDING_POSITION; }

float FoodItem::GetItemLocalRotation() const { return IsLeaning() ? LEANING_DEGREES : 0; }

void FoodItem::Reset() {
    LieOnPlatter();
    Object()->SetLocalScale(1);
}

void FoodItem::LieOnPlatter() {
    // The parent changes before the pose is set, because position and angle are measured from the
    // platter and the dish may still hang from the plate.
    Object()->SetParent(_initParent, Keep::Local);
    Object()->SetLocalPosition(GetItemLocalPosition());
    Object()->SetLocalRotation(GetItemLocalRotation());
}

void FoodItem::InitButton() {
    ReleaseButton();  // a dish that was served after an advert has kept its listeners
    _userInput->onPress.Add(this, [this](Ref<UserInput>) { OnPress(); });
    _userInput->onRelease.Add(this, [this](Ref<UserInput>) { OnRelease(); });
}

void FoodItem::OnPress() {
    if (FoodGameManager::instance()->IsPlaying()) DCommon::SetScale(Object(), PRESSED_SCALE, PRESS_SECONDS);
}

void FoodItem::OnRelease() {
    const auto game = FoodGameManager::instance();
    if (!game->IsPlaying()) return;
    // Comes before the test of the finger's place, so a press that slid off the dish also loses
    // its enlarged size.
    DCommon::SetScale(Object(), 1, PRESS_SECONDS);
    if (!DCommon::ContainsHandPosition(_userInput->TouchCollider())) return;

    if (game->SelectFood(this)) {
        PlayEffect("food/03_mini_spread_burst", _initParent->Position(), "cook_2_ordered_food_02");
        // Without listeners the dish can't be ordered again while it is under way; RePosition adds
        // them back.
        ReleaseButton();
    } else {
        Extension::Play("cook_2_ordered_food_01");
        // No second tap can be judged, or start another shake, until this one has ended.
        OnActiveButton(false);
        DCommon::Tween_Object_Failed_Width(Object(), SHAKE_WIDTH, 2, SHAKE_SECONDS).OnComplete(this, [this] {
            OnActiveButton(true);
        });
    }
}

void FoodItem::GotoPlate() {
    const Vec2 abovePlate = _plateTransform->Position() + Vec2(0, SPARKLE_HEIGHT);
    // The sparkle comes 0.35 s into a flight of 0.5 s, so 0.15 s before the landing.
    DCommon::DelayCallback(SPARKLE_DELAY, {this, [abovePlate] { PlayEffect("food/05_mini_sparkle", abovePlate); }});
    // As a child of the plate, the dish can aim at zero for both place and angle, which also
    // straightens a leaning one.
    Object()->SetParent(_plateTransform);
    Tween::Scale(Object(), SERVED_SCALE, SERVE_SECONDS);
    Tween::LocalRotate(Object(), 0, SERVE_SECONDS);
    Tween::LocalJump(Object(), {0, 0}, 1, 1, SERVE_SECONDS).OnComplete(this, [this] {
        FoodGameManager::instance()->EatFood(this);
    });
}

void FoodItem::RePosition() {
    Extension::Play("cook_2_new_food");
    Tween::Scale(Object(), 0, VANISH_SECONDS).OnComplete(this, [this] {
        // The move waits until the scale is 0, so the leap from plate to platter isn't seen. The
        // listeners follow only at full size.
        LieOnPlatter();
        Tween::Scale(Object(), 1, RETURN_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] { InitButton(); });
    });
}

}  // namespace Tuvani::Velvetpaw
