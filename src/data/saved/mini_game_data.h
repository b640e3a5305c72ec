#pragma once

#include <vector>

#include "data/define.h"
#include "foundation/records/d_refresh_data.h"
#include "foundation/records/ordered_map.h"

namespace Tuvani::Velvetpaw {

struct ToyData;

/// Which mini games are unlocked, and how often each was won. A game's index is its `GAME_TYPE`.
class MiniGameData : public DRefreshData<MiniGameData> {
public:
    void Init();
    MiniGameData& GetData() override { return *this; }

    void AddGame(int index);
    bool Confirm(int index) const { return GameDictionary.contains(index); }
    /// Counts a win of an unlocked game, and gives the toy that it earned, if any. Only run and jump earn toys.
    Ref<ToyData> GameCompleted(int index);
    int GetPlayCount(int index) const { return Confirm(index) ? GameDictionary.at(index) : 0; }
    int GetPlayCount(GAME_TYPE type) const { return GetPlayCount(static_cast<int>(type)); }
    /// The child has seen the game list.
    void AlarmReset();
    void TestGameCountReset(int index);

    OrderedMap<int, int> GameDictionary;  ///< unlocked game to its wins
    std::vector<int> AlarmList;           ///< unlocked, and not yet seen in the game list

private:
    void SetPlayCount(int index, int count);
};

}  // namespace Tuvani::Velvetpaw
