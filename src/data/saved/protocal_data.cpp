/*
 * Loads the coin count and stores it after each change; spending is a negative `AddGold` once the
 * balance is confirmed.
 */
#include "data/saved/protocal_data.h"

#include <climits>

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"

namespace Tuvani::Velvetpaw {

void ProtocalData::Init() { _gold = StoredRecord::LoadCount(DGameKeyBundle::UserGold, INT_MAX); }

void ProtocalData::AddGold(int value) {
    // Stops at `INT_MAX` instead of overflowing: 5 below it, adding 10 adds 5. A negative value
    // passes unchanged.
    _gold += std::min(value, INT_MAX - _gold);
    DCommon::SaveToInt(DGameKeyBundle::UserGold, _gold);
}

bool ProtocalData::CostGold(int value) {
    if (!ConfirmGold(value)) return false;
    AddGold(-value);
    return true;
}

}  // namespace Tuvani::Velvetpaw
