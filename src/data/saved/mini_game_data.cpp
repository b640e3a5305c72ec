/*
 * Keeps the wins of each unlocked game and the list of games not yet seen, under two separate
 * keys. An entry in the map is itself the unlock, even with 0 wins. A win is counted first, and
 * may then bring a toy from `ContentSelectData`.
 */
#include "data/saved/mini_game_data.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"

namespace Tuvani::Velvetpaw {
namespace {

using Wins = OrderedMap<int, int>;

using StoredRecord::Damage;

std::string WhyNoGame(int index) { return StoredRecord::IsIndex(index, GAME_COUNT) ? "" : "there is no such game"; }

/// A game that was unlocked stays so, even if its count of wins was lost.
bool MendWins(Wins& games, Damage& damage) {
    StoredRecord::DropImpossible(games, damage, [](const auto& game) { return WhyNoGame(game.first); });
    for (auto& [game, wins] : games) {
        if (wins >= 0) continue;
        damage.Note("game {} had {} wins, and counts from 0 again", game, wins);
        wins = 0;
    }
    return true;
}

bool MendAlarms(std::vector<int>& indexes, Damage& damage) {
    StoredRecord::DropImpossible(indexes, damage, WhyNoGame);
    return true;
}

}  // namespace

void MiniGameData::Init() {
    GameDictionary = StoredRecord::Load<Wins>(DGameKeyBundle::MiniGame, MendWins).value_or(Wins{});
    AlarmList =
        StoredRecord::Load<std::vector<int>>(DGameKeyBundle::MiniGameAlarm, MendAlarms).value_or(std::vector<int>{});
}

void MiniGameData::AddGame(int index) {
    // Without this, unlocking a game again would set its wins back to 0.
    if (Confirm(index)) return;
    SetPlayCount(index, 0);
    // The alarm list is stored apart from the wins, so it can still hold a game that is missing
    // from the map.
    if (std::ranges::count(AlarmList, index) > 0) return;
    AlarmList.push_back(index);
    DCommon::SaveToJson(DGameKeyBundle::MiniGameAlarm, AlarmList);
}

Ref<ToyData> MiniGameData::GameCompleted(int index) {
    if (!Confirm(index)) return {};
    SetPlayCount(index, GetPlayCount(index) + 1);
    const auto game = static_cast<GAME_TYPE>(index);
    // The win is already stored here, so games that earn no toy keep their count too.
    if (game != GAME_TYPE::run && game != GAME_TYPE::jump) return {};
    return UserControl::UserData().ContentSelectData.GameClearReward();
}

void MiniGameData::AlarmReset() {
    AlarmList.clear();
    DCommon::SaveToJson(DGameKeyBundle::MiniGameAlarm, AlarmList);
}

void MiniGameData::TestGameCountReset(int index) {
    // `SetPlayCount` creates a missing entry, which would unlock the game.
    if (Confirm(index)) SetPlayCount(index, 0);
}

void MiniGameData::SetPlayCount(int index, int count) {
    GameDictionary[index] = count;
    DCommon::SaveToJson(DGameKeyBundle::MiniGame, GameDictionary);
}

}  // namespace Tuvani::Velvetpaw
