#pragma once

#include <list>

#include "data/define.h"
#include "foundation/records/d_refresh_data.h"
#include "foundation/records/date_time.h"
#include "foundation/records/ordered_map.h"

namespace Tuvani::Velvetpaw {

/// One owned cat. A `Ref` to it lasts until the saved state is read again.
struct CatData : Entity {
    CAT_TYPE type{};
    int level = EGG_LEVEL;
    DateTime inittime;    ///< when its egg was made, in UTC
    int spwanpoint = -1;  ///< its spot in the house while it is an egg or a baby
    int crackCount = 0;   ///< taps on the egg
    int milkCount = 0;
    OrderedMap<CAT_CUSTOMIZE, int> parts;  ///< the item worn on each part
};
BOOST_DESCRIBE_STRUCT(CatData, (), (type, level, inittime, spwanpoint, crackCount, milkCount, parts))

/// The cats that the player owns, at most one of each type. It announces "add" for a new cat, which is the last of
/// `CatList`, and "update" when one has hatched or grown.
class UserCatData : public DRefreshData<UserCatData> {
public:
    void Init();
    UserCatData& GetData() override { return *this; }

    void AddCat(CAT_TYPE type, bool ignoreRefresh = false);
    void RemoveCat(CAT_TYPE type);
    /// The egg hatches, or the baby grows up.
    void CatLevelUp(CAT_TYPE type);
    /// Pays what the cat table gives at this cat's level, and the reward for raising them all.
    void CatReward(Ref<CatData> data);
    /// Lets the egg hatch 20 minutes sooner.
    void CatBonusTime(CAT_TYPE type);
    /// When its egg was made. After the clock was set back beyond that, the wait begins anew instead of growing.
    DateTime LaidAt(CAT_TYPE type);

    // These four throw for a cat that is not owned.
    void CatCractCount(CAT_TYPE type);
    void CatMilkCount(CAT_TYPE type);
    void SetEquipPart(CAT_TYPE type, CAT_CUSTOMIZE part, int index);
    /// The item worn there, or -1.
    int GetPart(CAT_TYPE type, CAT_CUSTOMIZE part);

    bool Confirm(CAT_TYPE type) const;
    /// By the id in the cat table.
    bool Confirm(int id) const;
    /// Empty when it is not owned.
    Ref<CatData> GetCatData(CAT_TYPE type);
    Ref<CatData> GetCatData(int id);
    /// Every cat is owned, if only as an egg.
    bool ConfimrAllCat() const;

    std::list<CatData> CatList;  ///< oldest first

private:
    CatData CreateCat(CAT_TYPE type) const;
    int FirstFreeSpot() const;
    void Save() const;
};

}  // namespace Tuvani::Velvetpaw
