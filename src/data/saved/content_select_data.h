#pragma once

#include <list>
#include <vector>

#include "data/tables/db_rows.h"
#include "foundation/records/d_refresh_data.h"
#include "foundation/records/ordered_map.h"

namespace Tuvani::Velvetpaw {

/// One owned toy. A `Ref` to it lasts until the saved state is read again.
struct ToyData : Entity {
    int id = 0;                    ///< in the toy table
    bool IsOpen = false;           ///< it is out of its gift box
    int boxIndex = 0;              ///< the box's look
    bool IsFirstParticle = false;  ///< the box's arrival has been shown
};
BOOST_DESCRIBE_STRUCT(ToyData, (), (id, IsOpen, boxIndex, IsFirstParticle))

/// What the player has in the house and the garden: toys, servings of food, and how far each world is open.
class ContentSelectData : public DRefreshData<ContentSelectData> {
public:
    static constexpr int GIFT_BOX_LOOKS = 5;

    void Init();
    ContentSelectData& GetData() override { return *this; }

    /// Gives the toy and unlocks its area. One that has a price arrives unwrapped, any other in a gift box.
    void AddToy(int id, bool ignoreRefresh = false);
    void RemoveToy(int id);
    /// False when there is no closed box of that toy.
    bool OpenToy(int id);
    /// Notes that the owned toy's arrival has been shown.
    void FirstPraticleToy(int id);
    bool ConfirmToyItem(int id) const;
    /// Empty when it is not owned.
    Ref<ToyData> GetToyData(int id);
    /// The look of the next gift box.
    int GiftBoxIndex() const;

    /// Unlocks the area that this toy brings.
    void SetArea(int id);
    /// An area never shrinks.
    void SetExtentionArea(int world, int area);
    void SetOutSideOpen();

    /// Gives the next toy that a won game earns. Empty when all are owned, or the next waits for the garden.
    Ref<ToyData> GameClearReward();
    /// The look of the box that `GameClearReward` would give now, or -1.
    int CheckTakeGiftItem() const;
    /// Every toy that games earn is owned.
    bool ConfirmGetRewardToy() const;

    /// Buys one serving, unless one is held already or the coins are too few.
    bool BuyFood(const DBFoodData& data);
    bool ConfirmFood(int id) const;
    void EatFood(const DBFoodData& data);

    bool OutSideOpen = false;
    OrderedMap<int, int> ContentArea;  ///< world to its unlocked area
    std::list<ToyData> ToyDataList;    ///< oldest first
    std::vector<int> FoodList;         ///< ids of the servings not yet eaten

private:
    void LoadAreas();
    const DBToyData* FirstUnownedGameToy() const;
    const DBToyData* DueGameToy() const;
    void SaveToys() const;
};

}  // namespace Tuvani::Velvetpaw
