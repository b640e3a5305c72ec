/*
 * Runs the same journeys for each game that has a registered bot, and checks coins, wins, hearts,
 * music, events and the way home. Each test stores a state, gets into the game through the menus
 * or by a direct launch, and lets the bot win or lose. It then compares the screen with the stored
 * coins and the live user data. The game is the test's parameter, so the helpers find the bot and
 * the counts through it.
 */
#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/world_steps.h"
#include "minigames/frame/game_manager.h"
#include "services/sound/sound_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace MiniGames;

namespace {

constexpr int COINS = 50;

/// What holds for every mini game that has registered a bot.
class EveryMiniGame : public Journey, public testing::WithParamInterface<GAME_TYPE> {
protected:
    static GAME_TYPE Game() { return GetParam(); }
    static const MiniGameBot& Bot() { return MiniGameBot::Of(Game()); }
    static SavedState State(int wins) { return SavedState::AfterTutorial().Game(Game(), wins).Coins(COINS); }
    static int Wins() { return UserControl::UserData().miniGameData.GetPlayCount(Game()); }
    // The keys keep the order of the sound manager's list, so two results are equal only if the
    // same tunes stand in the same order.
    static std::vector<std::string> Music() {
        std::vector<std::string> keys;
        for (const auto& sound : SoundManager::Instance()->Sounds(ESoundType::Bgm))
            keys.push_back(sound->sourceData.key);
        return keys;
    }

    // The stage is a suffix: an empty one asks for the plain start event, "_clear" for the one
    // with that ending.
    bool Reported(const char* stage) { return SawEvent(fmt::format("session_start_minigame_{}{}", Game(), stage)); }

    void Lose() {
        Bot().playUntilLost(*this);
        ASSERT_TRUE(IsLost(*this));
        EXPECT_EQ(Hearts(*this), 0);
    }
};

TEST_P(EveryMiniGame, AFirstWinIsCountedAndPaid) {
    world_steps::OpenHouse(*this, State(0));
    // Kept as a number, since the list itself may grow during the game.
    const size_t toys = UserControl::UserData().ContentSelectData.ToyDataList.size();

    Enter(*this, Game(), CAT_TYPE::orange);
    Bot().playUntilWon(*this);
    WaitSeconds(2.8);
    Shot("result");
    const int earned = std::stoi(Find("CoinCard/Number").text.value());
    EXPECT_EQ(Find("Panel/Cat").skin, "orange");
    // The earnings are in the wallet while the result popup still shows: a card that says 12 means
    // 62 coins here.
    EXPECT_EQ(Wallet(*this), COINS + earned);

    // The game's music plays on under the result and the fade, until the capsule machine's own tune takes over.
    const std::vector<std::string> music = Music();
    if (Game() != GAME_TYPE::rhythm) EXPECT_FALSE(music.empty());  // its songs play past the sound manager
    bool musicChanged = false;
    WaitUntil("the capsule machine's tune", [&] {
        // This comes before the comparison, so that the change to the capsule machine's tune does
        // not count. Any earlier change stays noted, even if the old music returns.
        if (Heard("bgm_gift")) return true;
        musicChanged |= Music() != music;
        return false;
    });
    EXPECT_FALSE(musicChanged);

    TurnCapsuleMachine(*this);
    WaitForWorld(*this);
    // Only the capsule's share is left: 50 coins at the start, 12 earned and 82 now make 20.
    const int capsule = Wallet(*this) - COINS - earned;
    EXPECT_TRUE(capsule >= 10 && capsule <= 30) << capsule;
    EXPECT_EQ(Wins(), 1);
    for (const char* stage : {"", "_clear", "_draw"}) EXPECT_TRUE(Reported(stage)) << stage;
    const bool earnsToy = Game() == GAME_TYPE::run || Game() == GAME_TYPE::jump;
    const auto& owned = UserControl::UserData().ContentSelectData.ToyDataList;
    // The flag adds one toy for run and jump, and none for the others. It must hold before the
    // last toy is looked up below.
    ASSERT_EQ(owned.size(), toys + earnsToy);
    if (!earnsToy) {
        EXPECT_EQ(GameScene::GameInfoData().RewardBoxIndex, -1);
        return;
    }

    // The toy that was won is in view in the world.
    const DBToyData& won = GameData::Instance()->GetDBToyData(owned.back().id);
    EXPECT_EQ(GameScene::GameInfoData().RewardBoxIndex, won.id);
    WaitSeconds(3);
    const Vec2 seen = Find(world_steps::Toy(won.ToyType)).screen;
    EXPECT_TRUE(seen.x > 0 && seen.x < 1280 && seen.y > 0 && seen.y < 720) << ToString(won.ToyType);
}

TEST_P(EveryMiniGame, LosingLeadsToAContinueARetryOrHome) {
    // One win is stored beforehand, because a very first run cannot be lost.
    world_steps::OpenHouse(*this, State(1));
    Enter(*this, Game());
    Lose();
    WaitSeconds(1);
    Shot("continue");
    WatchAdvert(*this);
    WaitFrames(2);
    EXPECT_EQ(Hearts(*this), 1);

    Lose();
    Decline(*this);
    WaitFor("RetryButton");
    WaitSeconds(1);
    Shot("failed");
    Retry(*this);
    WaitUntil("three hearts", [this] { return Hearts(*this) == 3; });
    EXPECT_EQ(GameManager::Instance()->GameResultData.score1, 0);
    EXPECT_EQ(GameManager::Instance()->GameResultData.coin, 0);

    Lose();
    Decline(*this);
    GoHome(*this);
    // Three losses, an advert and a retry have neither paid nor cost a coin, and the win count is
    // still the stored one.
    EXPECT_EQ(Wallet(*this), COINS);
    EXPECT_EQ(Wins(), 1);
    EXPECT_TRUE(Reported("_reward") && Reported("_lose") && !Reported("_clear"));
}

TEST_P(EveryMiniGame, ItCanBeWonAfterAContinue) {
    LaunchInto(*this, State(1), Game());
    Lose();
    WatchAdvert(*this);
    Bot().playUntilWon(*this);
    // One stored win and this one. The count has risen by the time the result popup is up, before
    // the capsule machine.
    EXPECT_EQ(Wins(), 2);
}

TEST_P(EveryMiniGame, LostAndLeftForAnotherGameItStartsAfreshAndIsWon) {
    // Always a game other than the tested one. It needs a bot too, or PlayAndWin throws.
    const GAME_TYPE other = Game() == GAME_TYPE::food ? GAME_TYPE::trampoline : GAME_TYPE::food;
    LaunchInto(*this, State(1).Game(other, 1), Game());
    Lose();
    Decline(*this);
    GoHome(*this);
    PlayAndWin(*this, other, CAT_TYPE::sherbet);

    // Each visit brings another cat, strawberry, sherbet and then orange, so a cat left over from
    // an earlier visit would show in the result.
    Enter(*this, Game(), CAT_TYPE::orange);
    EXPECT_FALSE(GameScene::GameInfoData().GameCompleted);
    Bot().playUntilWon(*this);
    EXPECT_EQ(Hearts(*this), 3);
    EXPECT_EQ(Find("Panel/Cat").skin, "orange");
    EXPECT_EQ(Wins(), 2);
    EXPECT_EQ(UserControl::UserData().miniGameData.GetPlayCount(other), 2);
}

TEST_P(EveryMiniGame, TheBackKeyLeadsHomeFromEveryStage) {
    const auto hasBegun = [this] { return Count("GamePanel") > 0; };
    const auto isPlaying = [] { return GameManager::Instance()->IsPlaying(); };
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"cut scene", [] {}},
        {"opening", [&] { WaitUntil("the game", hasBegun); }},
        {"tutorial", [&] { WaitUntil("the game", hasBegun), WaitSeconds(5); }},
        // The win comes before the losses, as the very first run cannot be lost.
        {"result popup", [&] { Bot().playUntilWon(*this); }},
        {"continue popup", [&] { Lose(); }},
        {"failed popup", [&] { Lose(), Decline(*this), WaitFor("RetryButton"); }},
        {"continue", [&] { Lose(), WatchAdvert(*this); }},
        {"play", [&] { Lose(), WatchAdvert(*this), WaitUntil("play", isPlaying); }},
        {"countdown", [&] { Lose(), Decline(*this), Retry(*this), WaitFor("Countdown"); }},
    };

    LaunchInto(*this, State(0), Game());
    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        // The launch has already led into the game for the first stage. The later ones start in
        // the house, where BackOut has ended.
        if (!GameManager::Exist()) Enter(*this, Game());
        reach();
        BackOut(*this);
    }
}

// GoogleTest asks for the parameters when it is initialised in main, not while statics are built,
// so bots from all .cpp files are in the list by then.
std::vector<GAME_TYPE> GamesWithBots() {
    std::vector<GAME_TYPE> games;
    for (const MiniGameBot& bot : MiniGameBot::All()) games.push_back(bot.game);
    return games;
}

// With no bot registered there are no parameters, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryMiniGame);
INSTANTIATE_TEST_SUITE_P(, EveryMiniGame, testing::ValuesIn(GamesWithBots()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
