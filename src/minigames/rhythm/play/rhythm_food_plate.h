#pragma once

#include "foundation/library.h"
#include "minigames/rhythm/rhythm_note_data.h"

namespace engine {
class BoxCollider;
class SortingGroup;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class RhythmFoodItem;

/// One note of the song: a plate, a cone or a skewer with a stack of food. Only the lowest piece scores.
class RhythmFoodPlate : public Component {
public:
    static constexpr float ITEM_SPACING = 0.36f;

    void Describe(Fields& fields) override;

    void Init(const Velvetpaw::NoteData& note, int index);
    void Release();

    void EatFood(Ref<RhythmFoodItem> item);
    void RemoveFood(Ref<RhythmFoodItem> item);
    void ItemBlink();
    void PlateToggle(bool active);

    const Velvetpaw::NoteData& NoteData() const { return _noteData; }
    /// The note's place in the chart.
    int NoteIndex() const { return _noteIndex; }
    int FoodCount() const { return static_cast<int>(_foodList.size()); }

private:
    void StackFood();
    void ADDFoodItem(int index, int itemIndex);
    void SetupObservable();
    void Leave();

    Ref<Sprite> _plate;
    Ref<RhythmFoodItem> _instancefoodItem;
    Ref<SceneObject> _fooditemPivot;
    Ref<BoxCollider> _boxCollider2D;  ///< round a tall stack, to notice the cat leaving it
    Ref<SortingGroup> _sortingGroup;

    Velvetpaw::NoteData _noteData;
    int _noteIndex = 0;
    bool _ignorePlate = false;  ///< it has scored, so the rest may be left
    std::vector<Ref<RhythmFoodItem>> _foodList;
    Subscriptions _disposable;
};

}  // namespace Tuvani::Velvetpaw
