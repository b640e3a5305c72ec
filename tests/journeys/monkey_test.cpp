/*
 * Lets the monkey loose on the game, one test for each seed, from a saved state that the seed
 * selects. Play goes on in bouts, and after each the house must still react to a patient player.
 * An exception ends the run and becomes a failure that says how to repeat it. The environment
 * variable sets the seeds and the length.
 */
#include "journeys/monkey.h"

#include "journeys/journey.h"
#include "journeys/patient_player.h"
#include "support/saved_state.h"

namespace {

using namespace Tuvani::Velvetpaw;
using namespace std::chrono_literals;

// A bout is not cut short, so a run can last longer than the plan's minutes.
constexpr double BOUT_SECONDS = 240;

/// VELVETPAW_MONKEY="first seed, number of seeds, minutes for each", such as 100,40,30.
struct Plan {
    Plan() {
        // Values are read from the left, and those not given keep their defaults: "100" alone
        // means seeds 100 to 107, 4 minutes each.
        if (const char* text = std::getenv("VELVETPAW_MONKEY")) std::sscanf(text, "%d,%d,%d", &first, &seeds, &minutes);
    }

    int first = 0;
    // As many as there are starts, so the default seeds 0 to 7 try each start once.
    int seeds = 8;
    int minutes = 4;
};

SavedState FirstRooms() {
    using enum CAT_TYPE;
    return SavedState::AfterTutorial()
        .Cat(lemon, BABY_LEVEL)
        .Egg(cheese, 0s)
        .BoxedToy(TOY_TYPE::ball)
        .Coins(40)
        .GiftDue(0);
}

SavedState BeforeTheGarden() {
    using enum CAT_TYPE;
    SavedState state =
        SavedState::AfterTutorial().Cats({lemon, cheese, cookie, mint, forest}).Cat(blueberry, BABY_LEVEL);
    state.Toys({TOY_TYPE::ball, TOY_TYPE::studio, TOY_TYPE::kitchen, TOY_TYPE::fishbowl}).BoxedToy(TOY_TYPE::bathtub);
    return state.Game(GAME_TYPE::food).Game(GAME_TYPE::trampoline).Coins(150).GiftDue(3);
}

SavedState NewInTheGarden() {
    using enum CAT_TYPE;
    // Builds on the state before the garden, so a change there shows here too.
    return BeforeTheGarden()
        .InGarden()
        .Toys({TOY_TYPE::teacup, TOY_TYPE::tube})
        .Egg(soda, 4min)
        .Cat(watermelon, BABY_LEVEL);
}

SavedState LastBaby() {
    SavedState state = SavedState::EverythingOwned().Cat(CAT_TYPE::rainbow, BABY_LEVEL);
    return state.WithoutToy(TOY_TYPE::showcase).WithoutToy(TOY_TYPE::ballmachine).WithoutToy(TOY_TYPE::windmill);
}

/// The seed picks one. The first is an empty data folder.
const std::function<SavedState()> STARTS[] = {
    nullptr,
    FirstRooms,
    BeforeTheGarden,
    NewInTheGarden,
    LastBaby,
    [] { return SavedState::EverythingOwned().Figures(16); },
    [] { return SavedState::EverythingOwned().InGarden(); },
    [] { return SavedState::EverythingOwned().Figures(19).Coins(3); },
};

class MonkeyPlays : public Journey, public testing::WithParamInterface<int> {};

TEST_P(MonkeyPlays, AndBreaksNothing) {
    const int seed = GetParam();
    const int minutes = Plan().minutes;
    options.engine.seed = seed;
    // Seed 100 takes start 100 % 8 = 4, the last baby. The empty entry counts as false, and then
    // nothing is stored.
    if (const auto& start = STARTS[seed % std::size(STARTS)]) start().StoreIn(*this);
    Launch();

    Monkey monkey(*this, seed);
    try {
        while (monkey.SecondsPlayed() < minutes * 60) {
            monkey.Play(BOUT_SECONDS);
            patient_player::ExpectTheHouseToReact(*this);
        }
    } catch (const std::exception& failure) {
        // For seed 5 and 4 minutes it prints 5,1,4: the same seed alone, with the same start and
        // length.
        ADD_FAILURE() << fmt::format("Again with VELVETPAW_MONKEY={},1,{}\nThe last moves:\n{}\n{}", seed, minutes,
                                     monkey.Diary(), failure.what());
    }
    fmt::print("Seed {} played {:.0f} s in: {}\n", seed, monkey.SecondsPlayed(), fmt::join(monkey.Places(), " "));
}

// The end of the range is excluded: 100,40,30 runs the seeds 100 to 139.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlays, testing::Range(Plan().first, Plan().first + Plan().seeds),
                         testing::PrintToStringParamName());

}  // namespace
