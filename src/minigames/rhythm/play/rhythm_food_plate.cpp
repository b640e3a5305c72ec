/*
 * Builds the stack of food for one note and decides when the whole plate may go. Init copies the
 * note, stacks the pieces and sets up two ways to leave: falling below GONE_Y, or the player's
 * collider leaving the trigger once the note has scored. Pieces come back through EatFood or
 * RemoveFood, and Leave returns the plate to the pool and takes it off the engine's list.
 */
#include "minigames/rhythm/play/rhythm_food_plate.h"

#include "data/collection_target.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "foundation/common/numbers.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/rhythm_game_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int FIRST_ORDER = 10000;
constexpr int ITEMS_OF_A_MIXED_STACK = 4;
constexpr float TRIGGER_WIDTH = 0.8f;
constexpr float GONE_Y = -10;
constexpr Vec2 CONE_POSITION{0.025f, -0.03f};

}  // namespace

REGISTER_COMPONENT(RhythmFoodPlate);

void RhythmFoodPlate::Describe(Fields& fields) {
    fields("plate", _plate)("instancefoodItem", _instancefoodItem)("fooditemPivot", _fooditemPivot);
    fields("boxCollider2D", _boxCollider2D)("sortingGroup", _sortingGroup);
}

void RhythmFoodPlate::Init(const Velvetpaw::NoteData& note, int index) {
    _noteData = note;
    _noteIndex = index;
    PlateToggle(true);
    _plate->picture = GameArt::Themed("plate");
    if (RhythmGameManager::instance()->Thema == RhythmGameThema::icecream)
        _plate->Object()->SetLocalPosition(CONE_POSITION);
    // Later notes get lower orders: note 0 has 10000, note 25 has 9975.
    _sortingGroup->sortingOrder = FIRST_ORDER - index;
    StackFood();

    // The box starts at the plate and covers the stack: three pieces give a height of 1.08 and an
    // offset of 0.54. A single piece has nothing above it to leave behind, so its trigger stays
    // off.
    const float height = static_cast<float>(note.ItemCount()) * ITEM_SPACING;
    _boxCollider2D->size = {TRIGGER_WIDTH, height};
    _boxCollider2D->offset = {0, height / 2};
    _boxCollider2D->SetEnabled(note.ItemCount() > 1);
    SetupObservable();
}

void RhythmFoodPlate::StackFood() {
    const int count = _noteData.ItemCount();
    const std::vector<int> order = DCommon::GetRandomIndexList(RhythmFoodItem::KINDS, RhythmFoodItem::KINDS);
    // If order is 3, 0, 4, 1, 2, a stack of four alternates between kinds 1 and 3, while a stack
    // of three is all kind 3.
    for (int i = 0; i < count; ++i) ADDFoodItem(i, count >= ITEMS_OF_A_MIXED_STACK ? order[order[i % 2]] : order[0]);
}

void RhythmFoodPlate::ADDFoodItem(int index, int itemIndex) {
    const auto item = Spawn(_instancefoodItem, _fooditemPivot);
    item->Object()->SetLocalPosition({0, static_cast<float>(index) * ITEM_SPACING});
    item->Init(this, index, itemIndex);
    _foodList.push_back(item);
}

void RhythmFoodPlate::SetupObservable() {
    _disposable += Stream::EveryUpdate(this, [this] {
        if (Object()->Position().y < GONE_Y) Leave();
    });
    _disposable += _boxCollider2D->onTriggerExit.Add(this, [this](Ref<Collider> other) {
        const auto target = other->GetComponent<CollectionTarget>();
        if (_ignorePlate && target && target->CompareTarget("player")) Leave();
    });
}

void RhythmFoodPlate::Leave() {
    Release();
    RhythmGameManager::instance()->RhythmEngine->RemovePlate(this);
}

void RhythmFoodPlate::Release() {
    // The pieces are released directly, not through Dispose, which would come back to RemoveFood
    // for each one.
    for (const auto& item : std::exchange(_foodList, {})) item->Release();
    _ignorePlate = false;
    _disposable.Dispose();
    Recycle(this);
}

void RhythmFoodPlate::EatFood(Ref<RhythmFoodItem> item) {
    // Index 0 is the lowest piece and counts the note. Pieces above it vanish without a score.
    if (item->Index() == 0) {
        _ignorePlate = true;
        RhythmGameManager::instance()->EatFood();
    }
    RemoveFood(item);
}

void RhythmFoodPlate::RemoveFood(Ref<RhythmFoodItem> item) {
    // A piece that is no longer in the list has been released already, and must not go to the pool
    // twice.
    if (std::erase(_foodList, item) == 0) return;
    item->Release();
    PlateToggle(false);
}

void RhythmFoodPlate::ItemBlink() {
    for (const auto& item : _fooditemPivot->GetComponentsInChildren<RhythmFoodItem>()) item->Blink();
}

void RhythmFoodPlate::PlateToggle(bool active) { _plate->Object()->SetActive(active); }

}  // namespace Tuvani::Velvetpaw
