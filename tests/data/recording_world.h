/*
 * Notes the calls that the saved state makes on the world as short strings in call order, so that
 * a test compares them as one list. Opening the door is the one call that also changes the saved
 * state.
 */
#pragma once

#include "data/user_control.h"
#include "data/world_link.h"

namespace Tuvani::Velvetpaw {

/// Stands in for the house: notes what the saved state asks of it, and opens the garden as the house does.
class RecordingWorld : public Entity, public WorldLink {
public:
    RecordingWorld() { Install(this); }

    // Taking empties the list, so a second take shows only what came after the first.
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    // Thirty spots in the house and twenty in the garden: a full litter is 50 pieces.
    std::optional<LitterSpots> GetLitterSpots() override { return LitterSpots{30, 20}; }
    void RefreshToy(TOY_TYPE type) override { _calls.push_back("toy " + ToString(type)); }
    void RefreshCombineToy() override { _calls.push_back("recipe card"); }
    void NewGameAlarm(Ref<CatData> cat) override { _calls.push_back("alarm " + ToString(cat->type)); }
    void RunTestAction(TestAction) override {}
    void SetCoinBox(int rewardValue) override { _calls.push_back(fmt::format("coin box {}", rewardValue)); }
    void HiddenAppear() override { _calls.push_back("showcase appears"); }
    void DoorOpen() override {
        _calls.push_back("door");
        UserControl::UserData().ContentSelectData.SetExtentionArea(HOUSE_WORLD, WHOLE_HOUSE_AREA);
        UserControl::UserData().ContentSelectData.SetOutSideOpen();
    }

private:
    std::vector<std::string> _calls;
};

}  // namespace Tuvani::Velvetpaw
