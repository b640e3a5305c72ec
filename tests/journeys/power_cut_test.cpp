#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "support/child_process.h"
#include "toys/hidden/toy_item_ball_machine.h"

namespace {

using namespace Tuvani::Velvetpaw;
namespace fs = std::filesystem;

constexpr int KILLS_A_TRIP = 67;  // over 200 in all
constexpr int LONGEST_AIM = 300;  // microseconds from a write to the kill
constexpr int BLOCK = 512;        // bytes, the unit of the shell's ulimit

/// Commands for velvetpaw-drive that buy several things and earn nothing.
struct Trip {
    SavedState start;
    const char* scene;
    std::string commands;
};

Trip BuyingEggs() {
    Trip trip{SavedState::AfterTutorial().Coins(300), GameData::ContentSelectInsideScene};
    for (const int row : {3, 4, 6, 7}) {
        trip.commands += fmt::format(R"({{"do":"tap","name":"CatButton"}}
                                        {{"do":"wait","seconds":1.2}}
                                        {{"do":"tap","name":"Rows/Cat{}"}}
                                        {{"do":"wait","seconds":6}}
                                     )",
                                     row);
    }
    return trip;
}

Trip BuyingToys() {
    return {SavedState::AfterTutorial().InGarden().Coins(300), GameData::ContentSelectOutsideScene,
            R"({"do":"tap","name":"Contents","under":"Toy_swing"}
               {"do":"wait","seconds":4}
               {"do":"drag","from":[1200,200],"to":[100,200]}
               {"do":"wait","seconds":2}
               {"do":"tap","name":"Contents","under":"Toy_seasaw"}
               {"do":"wait","seconds":4})"};
}

Trip BuyingFigures() {
    Trip trip{SavedState::AfterTutorial().Toys({TOY_TYPE::showcase, TOY_TYPE::ballmachine}).Coins(300),
              GameData::ContentSelectInsideScene};
    for (int figure = 0; figure < 3; ++figure) {
        trip.commands += R"({"do":"wait","seconds":5}
                            {"do":"tap","name":"Toy_ballmachine"}
                            {"do":"wait","seconds":2}
                            {"do":"restart"}
                         )";
    }
    return trip;
}

/// The coins, and the price of everything that is owned. No purchase changes it.
int Worth() {
    const auto tables = GameData::Instance();
    UserData& user = UserControl::UserData();
    int worth =
        user.protocalData.gold() + ToyItemBallMachine::PRICE * static_cast<int>(user.HiddenData._catList.size());
    for (const DBCatData& cat : tables->DBCatDataList()) worth += user.userCatData.Confirm(cat.id) ? cat.cost : 0;
    for (const ToyData& toy : user.ContentSelectData.ToyDataList) worth += tables->GetDBToyData(toy.id).cost;
    for (const auto& [part, items] : user.customizeData.Cat_customizeDic) {
        for (const int item : items) worth += tables->CatCustomizeContainer().GetStoreData(part, item)->cost;
    }
    return worth;
}

/// Tells when a program writes into a folder.
class WriteWatch {
public:
    explicit WriteWatch(const fs::path& folder) { inotify_add_watch(_events, folder.c_str(), IN_MODIFY); }
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch() { close(_events); }

    /// False if the program ends first. Writes that follow each other closely count as one.
    bool AwaitWrite(const ChildProcess& program) const {
        pollfd request{.fd = _events, .events = POLLIN};
        while (poll(&request, 1, 10) <= 0) {
            if (program.HasEnded()) return false;
        }
        char events[4096];
        return read(_events, events, sizeof events) > 0;
    }

private:
    int _events = inotify_init1(IN_CLOEXEC);
};

/// The real program goes shopping and is killed, mostly in the middle of a write. Then the game is started again.
class PowerCutLong : public Journey {
protected:
    struct Outcome {
        int writes = 0;
        bool wasKilled = false;
        bool metAFullDisk = false;
        int coins = 0;
    };

    /// On a copy of the journey's data folder. `room` is the size beyond which no file can grow.
    Outcome Run(const Trip& trip, int writesUntilKill, std::optional<int> room) {
        const TemporaryFolder folder;
        options.engine.dataFolder = folder.Path();
        fs::copy(DataFolder(), folder.Path(), fs::copy_options::recursive);

        const std::string limit = room ? fmt::format("trap '' XFSZ; ulimit -f {};", *room / BLOCK) : "";
        const WriteWatch watch(folder.Path());
        ChildProcess program(
            {"sh", "-c", limit + R"(exec "$0" "$@" >/dev/null)", engine::ExecutableFolder() / "velvetpaw-drive",
             "--data-dir", folder.Path(), "--scene", trip.scene},
            trip.commands);
        Outcome outcome;
        while (outcome.writes < writesUntilKill && watch.AwaitWrite(program)) ++outcome.writes;
        std::this_thread::sleep_for(std::chrono::microseconds(Between(0, LONGEST_AIM)));
        program.Signal(SIGKILL);
        const int status = program.Wait();
        EXPECT_LE(status, 0) << program.Errors();
        outcome.wasKilled = status < 0;
        outcome.metAFullDisk = program.Errors().find("could not be saved") != std::string::npos;

        const Holdings after = Reopen(trip);
        EXPECT_EQ(after.worth, _worth);
        EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-1"));
        outcome.coins = after.coins;
        return outcome;
    }

    /// Gives the number of kills that came after the disk had refused a write.
    int KillAgainAndAgain(const std::function<std::optional<int>()>& room) {
        const Trip trips[] = {BuyingEggs(), BuyingToys(), BuyingFigures()};
        int killsOnAFullDisk = 0;
        for (const Trip& trip : trips) {
            fs::remove_all(options.engine.dataFolder = DataFolder());
            trip.start.StoreIn(*this);
            _worth = Reopen(trip).worth;
            const int writes = Run(trip, INT_MAX, {}).writes;
            std::set<int> wallets;
            // On a busy machine a kill can land well after its write, so a trip may take more tries to be cut
            // short between each of its purchases.
            const auto enough = [&](int kills) {
                return kills >= KILLS_A_TRIP && (wallets.size() >= 3 || kills >= 3 * KILLS_A_TRIP);
            };
            for (int kills = 0; !enough(kills) && !HasFailure();) {
                const Outcome outcome = Run(trip, Between(1, writes), room());
                kills += outcome.wasKilled;
                killsOnAFullDisk += outcome.wasKilled && outcome.metAFullDisk;
                wallets.insert(outcome.coins);
            }
            EXPECT_GE(wallets.size(), 3u) << "The kills did not fall between the purchases of:\n" << trip.commands;
        }
        return killsOnAFullDisk;
    }

    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }

private:
    struct Holdings {
        int coins;
        int worth;
    };

    Holdings Reopen(const Trip& trip) {
        options.engine.now = DefaultOptions().engine.now;
        Launch(trip.scene);
        WaitFrames(2);
        WaitForScene(trip.scene);
        const Holdings holdings{world_steps::Coins(), Worth()};
        Quit();
        return holdings;
    }

    std::mt19937 _random;
    int _worth = 0;  // at the start of the trip
};

TEST_F(PowerCutLong, LeavesAWholeSavedGame) {
    KillAgainAndAgain([] { return std::nullopt; });
}

TEST_F(PowerCutLong, LeavesAWholeSavedGameOnADiskThatFillsUp) {
    const int kills = KillAgainAndAgain([this] { return Between(1'000, 40'000); });
    fmt::print("{} kills came after a refused write.\n", kills);
    EXPECT_GT(kills, 0);
}

}  // namespace
