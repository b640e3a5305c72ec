/*
 * Plays the game with a simulated child, visit after visit, until nothing that the tables offer is
 * missing. Missing lists what there is to get and strikes out what the diary counts as owned. The
 * test sets the clock for each visit, and fails when the last one allowed still leaves something
 * open.
 */
#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/child.h"
#include "journeys/showcase_steps.h"

namespace {

using namespace Tuvani::Velvetpaw;
using namespace std::chrono_literals;

constexpr double VISIT_MINUTES = 10;
constexpr int MOST_VISITS = 24;
/// A visit in the morning and one in the afternoon.
constexpr std::chrono::hours VISITING_HOURS[] = {10h, 16h};

/// What the tables offer and the player lacks.
std::vector<std::string> Missing() {
    const auto tables = GameData::Instance();
    std::vector<std::string> things = {"garden", "photo", fmt::format("gift_{}", AttendancyData::DAYS)};
    for (const CAT_TYPE cat : AllCatTypes()) {
        things.push_back(fmt::format("cat_{}", cat));
        things.push_back(fmt::format("figure_{}", cat));
    }
    for (const DBToyData& toy : tables->DBToyDataList()) {
        if (toy.ToyType != TOY_TYPE::balloon) things.push_back(fmt::format("toy_{}", toy.ToyType));
    }
    for (const CatCustomizeStore& store : tables->CatCustomizeContainer().CustomizeStoreDatas) {
        for (const auto& item : store.CustomizeStoreDatas) {
            things.push_back(fmt::format("{}_{}", item.CustomizeType, item.Index));
        }
    }
    // Only an exact match strikes a thing out, so the names built above must be spelled as the
    // diary spells them.
    std::erase_if(things, [owned = Diary::Belongings()](const std::string& thing) { return owned.contains(thing); });
    return things;
}

class WholeGameLong : public Journey {
protected:
    /// The diary gives the pacing, and after a failure the story so far.
    void TearDown() override { fmt::print("{}", child.GetDiary().Text()); }

    Child child{*this};
};

TEST_F(WholeGameLong, FromTheFirstEggToTheFullShowcaseWithoutAnAdvert) {
    if (const char* seed = std::getenv("VELVETPAW_SEED")) options.engine.seed = std::stoi(seed);
    options.advert = host::AdvertOutcome::Close;
    const auto firstDay = std::chrono::floor<std::chrono::days>(*options.engine.now);

    for (int visit = 0;; ++visit) {
        // Two visits make a day. Visit 3 falls on the second day at 16:00, since 3 / 2 = 1 and 3 %
        // 2 = 1.
        options.engine.now = firstDay + std::chrono::days(visit / 2) + VISITING_HOURS[visit % 2];
        child.Visit(VISIT_MINUTES);
        if (Missing().empty()) break;
        // The count starts at 0, so the 24th visit, at the end of the twelfth day, is the last
        // chance.
        ASSERT_LT(visit + 1, MOST_VISITS) << "still missing: " << testing::PrintToString(Missing());
        child.Leave();
        options.engine.seed += 1000;  // or every visit would draw the same lots
    }

    for (int game = 0; game < GAME_COUNT; ++game) EXPECT_GT(UserControl::UserData().miniGameData.GetPlayCount(game), 0);
    EXPECT_TRUE(showcase_steps::IsShowcaseFull());
}

}  // namespace
