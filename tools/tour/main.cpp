// velvetpaw-tour FOLDER: plays a short tour of a well-advanced game, and leaves a picture of each stop in that folder.

#include "data/game_data.h"
#include "host/command_line.h"
#include "journeys/dress_steps.h"
#include "journeys/food_bot.h"
#include "journeys/mini_game_steps.h"
#include "journeys/run_bot.h"
#include "journeys/world_steps.h"
#include "support/temporary_folder.h"
#include "toys/toy_item.h"

namespace {

using namespace Tuvani::Velvetpaw;
using namespace world_steps;
using drive::Driver;
using enum CAT_TYPE;

constexpr int SEED = 2;  // any will do; with this one, no passing cat spoils a picture

/// Cats wander, so each is called first, and then all are put on their toys in one go.
void PutOnToys(Driver& game, float x, std::initializer_list<std::pair<CAT_TYPE, TOY_TYPE>> riders) {
    ScrollTo(game, x);
    for (const auto& [cat, toy] : riders) ChooseFromCatList(game, cat);
    for (const auto& [cat, toy] : riders) {
        if (game.Get<ToyItem>(Toy(toy))->IsFullAll()) continue;  // another cat got on by itself
        // Asked anew for each rider, since two may share a toy, as on the teacup, and the first
        // has taken a seat by then.
        const Vec2 seat = FreeSeat(game, toy);
        PickUpCat(game, cat);
        // The seat is a point of the world, turned into a screen point only after the cat is
        // picked up, so it fits the camera as it is then.
        game.Slide(drive::WorldToScreen(seat), 0.2);
        game.Up();
        game.WaitFrames(2);
    }
    // Brings the view back to `x`, whatever the steps above did to it, before the picture is
    // taken.
    ScrollTo(game, x);
    game.WaitSeconds(0.8);
}

void Title(Driver& game) {
    game.Launch();
    game.WaitForScene(GameData::HomeScene);
    game.WaitSeconds(3);
}

void House(Driver& game) {
    game.TapWhenShown("Play");
    WaitForHouse(game);
    PutOnToys(game, 14.8f,
              {{blueberry, TOY_TYPE::house},
               {mint, TOY_TYPE::ballpool},
               {orange, TOY_TYPE::fountain},
               {sherbet, TOY_TYPE::sandbag}});
}

void DressRoom(Driver& game) {
    using enum CAT_CUSTOMIZE;
    dress_steps::EnterDressRoom(game, strawberry);
    // Only the first element names its type; the list takes its element type from that, and the
    // bare braces are converted to it.
    for (const auto& [part, index] : {std::pair{neck, 0}, {hair, 3}, {wing, 2}})
        dress_steps::ChooseItem(game, part, index);
    game.WaitSeconds(1.1);
}

// Starts in the dress room, where the previous stop ended, and must leave it before the balloon
// can be tapped.
void Garden(Driver& game) {
    dress_steps::ConfirmOutfit(game);
    dress_steps::ComeHomeToParty(game);
    BringIntoView(game, Toy(TOY_TYPE::balloon));
    game.TapWhenShown(Toy(TOY_TYPE::balloon));
    WaitForGarden(game);
    game.WaitSeconds(2);
    PutOnToys(game, -19.8f,
              {{orange, TOY_TYPE::teacup},
               {blueberry, TOY_TYPE::teacup},
               {strawberry, TOY_TYPE::swing},
               {mint, TOY_TYPE::swing}});
}

void RunGame(Driver& game) {
    MiniGames::Enter(game, GAME_TYPE::run, orange);
    // Each round ends with the cat at least 1.5 high, or with the game won, so the picture catches
    // it in the air. The wait for landing matters in the second round: the cat is still high from
    // the first, and the inner loop would stop at once.
    for (int jumps = 0; jumps < 2; ++jumps) {
        // Sees comes first so that the height is not asked for before there is a runner.
        game.WaitUntil("the cat has landed", [&] { return game.Sees("Runner") && run_bot::Height(game) < 0.1f; });
        while (run_bot::Height(game) < 1.5f && !MiniGames::IsWon(game)) run_bot::PlayAMoment(game);
    }
}

void FoodGame(Driver& game) {
    game.Back();
    MiniGames::WaitForWorld(game);
    MiniGames::Enter(game, GAME_TYPE::food, strawberry);
    for (int dishes = 0; dishes < 3; ++dishes) FoodBot::Serve(game);
    // With three dishes served, waits for the next order, so that the picture shows one open.
    FoodBot::WaitForOrder(game);
    game.WaitSeconds(2.5);
}

// The name is also the picture's file name: "title" is saved as title.png.
struct Stop {
    const char* name;
    void (*goThere)(Driver&);
};

// The order matters: Title launches the game, and each later stop carries on from where the one
// before left it.
constexpr Stop STOPS[] = {{"title", Title},   {"house", House}, {"dress_room", DressRoom},
                          {"garden", Garden}, {"run", RunGame}, {"food", FoodGame}};

// Includes each toy on which House and Garden seat cats; a toy added there belongs here too.
constexpr TOY_TYPE TOYS_ON_THE_WAY[] = {TOY_TYPE::sandbag, TOY_TYPE::house, TOY_TYPE::ballpool, TOY_TYPE::fountain,
                                        TOY_TYPE::kitchen, TOY_TYPE::swing, TOY_TYPE::teacup,   TOY_TYPE::seasaw};

SavedState WellAdvanced() {
    using enum CAT_CUSTOMIZE;
    SavedState state = SavedState::AfterTutorial().GardenOpen().Coins(42);
    // The chain's result is dropped, so this relies on the calls changing `state` itself.
    state.Cat(mint).Game(GAME_TYPE::run, 3).Game(GAME_TYPE::food, 3);
    for (const TOY_TYPE toy : TOYS_ON_THE_WAY) state.Toy(toy);
    return state.Wearing(mint, hair, 1).Wearing(orange, neck, 1).Wearing(sherbet, hair, 5);
}

void Tour(const std::filesystem::path& folder) {
    // Declared before the driver and so destroyed after it: the folder lasts as long as the game
    // that uses it.
    const TemporaryFolder dataFolder;
    Driver game;
    game.options.engine.dataFolder = dataFolder.Path();
    game.options.engine.seed = SEED;
    game.failureShot = folder / "failure.png";
    // The state must be in place before the first stop launches the game.
    WellAdvanced().StoreIn(game);
    for (const Stop& stop : STOPS) {
        stop.goThere(game);
        const auto file = folder / fmt::format("{}.png", stop.name);
        game.SaveShot(file);
        fmt::print("{}\n", file.string());
    }
    game.Quit();
    // Checked after quitting, so errors logged during the shutdown count as well. The pictures are
    // already saved by then.
    if (!game.TakeErrors().empty()) throw std::runtime_error("The game logged errors on the tour.");
}

}  // namespace

int main(int argc, char** argv) {
    return host::ReportingFailure([&] {
        // The test for a dash keeps a flag such as "--help" from being taken for a folder.
        if (argc != 2 || argv[1][0] == '-') throw std::runtime_error("Usage: velvetpaw-tour FOLDER");
        Tour(argv[1]);
    });
}
