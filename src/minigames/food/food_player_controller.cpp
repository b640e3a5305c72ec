/*
 * Plays the cook's part of a serving. FoodCatch walks to the dish, Snatch ties it to the rod's
 * bone and times the glow and the fling by the animation, and GotoPlate takes over from there. All
 * animations share track 0, so a new one replaces whatever was playing.
 */
#include "minigames/food/food_player_controller.h"

#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_item.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float ROD_REACH = 1;
constexpr float STEP_SECONDS = 0.15f;
constexpr float LIFT_HEIGHT = 0.1f;
constexpr float LIFT_SECONDS = 0.15f;
constexpr float RIGHTING_SECONDS = 0.1f;
constexpr float GLOW_HEIGHT = 0.5f;
// Shares of the snatch's length.
constexpr float GLOW_AT = 0.35f;
constexpr float FLING_AT = 0.7f;

std::string AnimationName(std::string_view animation) { return fmt::format("game03_food/chef/{}", animation); }

}  // namespace

REGISTER_COMPONENT(FoodPlayerController);

void FoodPlayerController::Release() {
    // Stops a dish that is still being carried from following the rod.
    _carrying.Dispose();
    Object()->SetLocalX(0);
}

void FoodPlayerController::FoodCatch(Ref<FoodItem> foodItem) {
    // The cook stops one unit to the right of the dish: for a dish at x = 2 she goes to x = 3.
    Tween::MoveX(Object(), foodItem->Object()->Position().x + ROD_REACH, STEP_SECONDS)
        .OnComplete(this, [this, foodItem] { Snatch(foodItem); });
}

void FoodPlayerController::Snatch(Ref<FoodItem> foodItem) {
    const Ref<SceneObject> dish = foodItem->Object();
    Tween::LocalJump(dish, {0, 0}, LIFT_HEIGHT, 1, LIFT_SECONDS);
    Tween::LocalRotate(dish, 0, RIGHTING_SECONDS);
    // The dish isn't a child of the rod, so its world position is copied from the bone at every
    // update.
    _carrying = Stream::EveryUpdate(
        foodItem, [dish, rod = _skeleton->FindBone("magic_rod")] { dish->SetPosition(rod.WorldPosition()); });

    // The position is read when the glow fires, so the light appears where the dish has been
    // carried by then.
    const auto glow = [dish] { PlayEffect("food/04_mini_spread_light", dish->Position() + Vec2(0, GLOW_HEIGHT)); };
    const auto fling = [this, foodItem] {
        // The following must end before the flight starts, or each update would pull the dish back
        // to the rod.
        _carrying.Dispose();
        foodItem->GotoPlate();
    };
    const float seconds = PlayOnce("snatch");
    // A snatch of 2 s would glow at 0.7 s and fling at 1.4 s.
    DCommon::DelayCallback(GLOW_AT * seconds, {this, glow});
    DCommon::DelayCallback(FLING_AT * seconds, {this, fling});
}

void FoodPlayerController::Fail() {
    Extension::Play("cook_2_cat_miss");
    if (FoodGameManager::instance()->IsPlaying()) {
        PlayOnce("surprise");
    } else {
        SetAnimationPlay("surprise", true);
    }
}

void FoodPlayerController::Completed() {
    Extension::Play("cook_2_cat_finish");
    SetAnimationPlay("joy", true);
}

TrackEntry FoodPlayerController::SetAnimationPlay(std::string_view animation, bool loop) {
    return _skeleton->SetAnimation(0, AnimationName(animation), loop);
}

float FoodPlayerController::PlayOnce(std::string_view animation) {
    const float seconds = SetAnimationPlay(animation, false).Duration();
    // Queued on the same track, so idle begins when the first animation ends and needs no timer.
    _skeleton->AddAnimation(0, AnimationName("idle"), true);
    return seconds;
}

}  // namespace Tuvani::Velvetpaw
