/*
 * Starts the player's records, and turns reward lists into changes to them and to the current
 * world. Games and toys are stored even when there is no world; the coin box, the door and the
 * alarms are then passed over.
 */
#include "data/saved/user_data.h"

#include "data/game_data.h"
#include "data/world_link.h"

namespace Tuvani::Velvetpaw {

void UserData::Init() {
    customizeData.Init();
    protocalData.Init();
    miniGameData.Init();
    userCatData.Init();
    ContentSelectData.Init();
    AttendancyData.Init();
    GarbageData.Init();  // asks whether the garden is open
    HiddenData.Init();
    Test();
}

void UserData::Reward(const std::vector<KeyValueData>& list, Ref<CatData> catData) {
    const Ref<WorldLink> world = WorldLink::Current();
    // An entry with a key other than these four is skipped silently.
    for (const auto& [key, value] : list) {
        if (key == "coinbox") {
            if (world) world->SetCoinBox(value);
        } else if (key == "game") {
            miniGameData.AddGame(value);
            // The tutorial presents the first two games itself.
            if (world && value > static_cast<int>(GAME_TYPE::jump)) world->NewGameAlarm(catData);
        } else if (key == "toy") {
            ContentSelectData.AddToy(value, false);
        } else if (key == "open") {
            if (world) world->DoorOpen();
        }
    }
}

void UserData::HiddenReward() {
    for (const TOY_TYPE toy : {TOY_TYPE::showcase, TOY_TYPE::ballmachine}) {
        // AddToy takes the id from the toy table, not the enum value, so each toy is looked up
        // first.
        ContentSelectData.AddToy(GameData::Instance()->GetDBToyData(toy).id, false);
    }
    if (const auto world = WorldLink::Current()) world->HiddenAppear();
}

void UserData::GameCompleted() { ContentSelectData.GameClearReward(); }

}  // namespace Tuvani::Velvetpaw
