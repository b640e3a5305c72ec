/*
 * Keeps one piece of food from its placing on a plate until it goes back to the pool. Init gives
 * it a plate, an index and a picture, and starts a watch on its height that reports a miss to
 * RhythmGameManager. Hit and Dispose go through the plate, which drops the piece from its list
 * before calling Release on it.
 */
#include "minigames/rhythm/play/rhythm_food_item.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/play/rhythm_food_plate.h"
#include "minigames/rhythm/rhythm_game_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BLINK_ALPHA = 0.5f;
constexpr float BLINK_SECONDS = 0.35f;
constexpr int BLINKS = 4;

}  // namespace

REGISTER_COMPONENT(RhythmFoodItem);

void RhythmFoodItem::Describe(Fields& fields) { fields("foodSpriteRenderer", _foodSpriteRenderer); }

void RhythmFoodItem::Init(Ref<RhythmFoodPlate> plate, int index, int itemIndex) {
    _plate = plate;
    _index = index;
    ShowKind(itemIndex);
    SetObservable();
    SetSoringOrder();
}

void RhythmFoodItem::SetSoringOrder() { _foodSpriteRenderer->sortingOrder = _index; }

void RhythmFoodItem::ShowKind(int itemIndex) {
    _itemIndex = itemIndex;
    _foodSpriteRenderer->Object()->SetLocalScale(1);
    _foodSpriteRenderer->picture = GameArt::Themed(std::to_string(itemIndex));
}

void RhythmFoodItem::SetObservable() {
    // The watch fires once, or one fallen piece would count as a new miss on every frame below
    // MISS_Y.
    _disposable = Stream::Poll(
        Moment::Update, {this, [this] { RhythmGameManager::instance()->MissFood(this); }},
        [this] { return Object()->Position().y < MISS_Y; }, /*once=*/true);
}

void RhythmFoodItem::Blink() {
    Tween::Fade(_foodSpriteRenderer, BLINK_ALPHA, BLINK_SECONDS)
        .SetLoops(BLINKS, LoopType::Restart)
        .OnComplete(this, [this] { _foodSpriteRenderer->color.a = 1; });
}

void RhythmFoodItem::Hit() { _plate->EatFood(this); }

void RhythmFoodItem::Dispose() { _plate->RemoveFood(this); }

// The piece will be used again, so a blink cut short is killed and its alpha put back. Plate() is
// null from here on.
void RhythmFoodItem::Release() {
    _disposable.Dispose();
    _plate = nullptr;
    Tween::Kill(_foodSpriteRenderer);
    _foodSpriteRenderer->color.a = 1;
    Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
