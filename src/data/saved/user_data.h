#pragma once

#include <vector>

#include "data/saved/attendancy_data.h"
#include "data/saved/content_select_data.h"
#include "data/saved/customize_data.h"
#include "data/saved/garbage_data.h"
#include "data/saved/hidden_data.h"
#include "data/saved/mini_game_data.h"
#include "data/saved/protocal_data.h"
#include "data/saved/user_cat_data.h"
#include "foundation/records/key_value_data.h"

namespace Tuvani::Velvetpaw {

/// Everything that the player owns, as eight records. Each stores a change at once.
class UserData : public Entity {
public:
    void Init();

    /// Pays a reward list of the cat table on behalf of an owned cat.
    void Reward(const std::vector<KeyValueData>& list, Ref<CatData> catData);
    /// The reward for raising every cat: the showcase and the capsule machine.
    void HiddenReward();
    /// Gives the next toy that a won game earns.
    void GameCompleted();

    CustomizeData customizeData;
    ProtocalData protocalData;
    UserCatData userCatData;
    MiniGameData miniGameData;
    Velvetpaw::ContentSelectData ContentSelectData;
    Velvetpaw::AttendancyData AttendancyData;
    Velvetpaw::GarbageData GarbageData;
    Velvetpaw::HiddenData HiddenData;

private:
    /// Registers the test menu's entries.
    void Test();
    void AddToyTests();
    void AddCatTests();
    void AddGameTests();
    void AddCoinTests();
};

}  // namespace Tuvani::Velvetpaw
