#pragma once

#include <optional>

#include "data/define.h"

namespace Tuvani::Velvetpaw {

struct CatData;

/// What the saved state asks of the world that is on screen. The root of the house or the garden implements it, and
/// calls `WorldLink::Install(this)` in its creation hook. In every other scene there is none, and nothing is asked.
class WorldLink {
public:
    /// The number of places where litter can lie in each world.
    struct LitterSpots {
        int inside = 0;
        int outside = 0;
    };

    /// The parts of the test menu's entries that happen on screen.
    enum class TestAction {
        PickWishedToy,   ///< `ToyManager::GetVacancyToyItem`
        CallEveryCat,    ///< `CatManager::CatCall` for each owned cat
        ApplyArea,       ///< `ExtentionWorld` with the stored area of this world
        CountCoins,      ///< `CoinBoxUI::OnUserCoinMatch`
        SetCoins,        ///< `CoinBoxUI::Refresh`
        ShowAttendance,  ///< `UIManager::ShowAttendancyPopupUI_Init`
    };

    static void Install(Ref<WorldLink> world);
    /// Empty outside the two worlds.
    static Ref<WorldLink> Current();

    /// From the litter manager; nothing while there is none.
    virtual std::optional<LitterSpots> GetLitterSpots() = 0;
    /// A toy was gained, opened or lost: `ToyManager::TargetRefresh`.
    virtual void RefreshToy(TOY_TYPE type) = 0;
    /// `ToyManager::Refresh`.
    virtual void RefreshCombineToy() = 0;
    /// This cat has brought a new mini game: `AbsoluteUI::NewGameAlarm`.
    virtual void NewGameAlarm(Ref<CatData> cat) = 0;
    virtual void RunTestAction(TestAction action) = 0;

    // Cats hatch and grow in the house, so only the house pays these.
    virtual void SetCoinBox(int rewardValue) {}
    virtual void DoorOpen() {}
    virtual void HiddenAppear() {}

protected:
    ~WorldLink() = default;
};

}  // namespace Tuvani::Velvetpaw
