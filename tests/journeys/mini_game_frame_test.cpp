/*
 * Tests what surrounds the mini games: choosing a cat, the result and continue screens, and the
 * capsule machine that pays a prize. The fixtures launch straight into a scene, save where the way
 * there is itself the subject. EmptyGame puts the bare frame in place of the cat selection and
 * sets the game's status by hand, so that a win or a loss can be had without playing. It and
 * CapsuleMachine start with 100 coins, which makes a payment easy to read off the wallet.
 */
#include "data/game_data.h"
#include "engine/resources/resources.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/world_steps.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/hud/game_ui.h"

using namespace Tuvani::Velvetpaw;

namespace {

class CatSelection : public Journey {
protected:
    void Open(const SavedState& state) {
        MiniGames::LaunchInto(*this, state, GAME_TYPE::jump, CAT_TYPE::none, GameData::CharacterSelectScene);
    }
};

TEST_F(CatSelection, OnlyGrownCatsAreOnStageAndOneIsAwakeAtATime) {
    Open(SavedState::AfterTutorial().Cat(CAT_TYPE::lemon, BABY_LEVEL));
    // Three grown cats and the guide; lemon, set to the baby level, is left out.
    EXPECT_EQ(Count(With("GameSelectCat")), 4);  // with the guide
    EXPECT_FALSE(Sees("CheckButton"));

    WaitSeconds(4.6);
    EXPECT_TRUE(Heard("select_cat_guide"));
    TapWhenShown("CheckButton");
    EXPECT_FALSE(Heard("select_focus")) << "no cat is chosen yet";

    TapWhenShown("cat_orange");
    TapWhenShown("cat_sherbet");
    WaitSeconds(3.5);
    // Choosing a second cat sends the first back to sleep, and the sparkle stands over the new
    // choice.
    EXPECT_EQ(Find("cat_orange").animation, "game_common/sleep");
    EXPECT_EQ(Find("cat_sherbet").animation, "game_common/idle");
    EXPECT_EQ(Find("Sparkle").world.x, Find("cat_sherbet").world.x);
    Shot("few");

    Drag("cat_orange", Vec2(640, 100));
    WaitSeconds(0.2);
    EXPECT_EQ(Find("cat_orange").animation, "game_common/sleep") << "the finger slid off";
}

TEST_F(CatSelection, ItIsReachedThroughTheGameListAndLeftWithTheBackKey) {
    world_steps::OpenHouse(*this);
    // The greeting differs between the first visit and the second. Clearing the history before
    // each visit ties a greeting to its own visit.
    for (const char* greeting : {"narr_kitten_39", "narr_kitten_38"}) {
        ForgetHistory();
        MiniGames::ChooseGame(*this, GAME_TYPE::jump);
        EXPECT_TRUE(Heard(greeting)) << greeting;
        Back();
        world_steps::WaitForHouse(*this);
    }

    MiniGames::ChooseGame(*this, GAME_TYPE::run);
    TapWhenShown("cat_orange");
    WaitSeconds(0.6);
    TapWhenShown("CheckButton");
    WaitSeconds(0.5);
    Shot("spotlight");
    EXPECT_EQ(GameScene::GameInfoData().PlayCatType, CAT_TYPE::orange);
    EXPECT_EQ(GameScene::GameInfoData().PlayGameName(), GameData::RunGameScene);
}

TEST_F(CatSelection, TheBackKeyUnderTheSpotlightLeadsToAHouseThatReacts) {
    world_steps::OpenHouse(*this);
    MiniGames::ChooseGame(*this, GAME_TYPE::jump);
    TapWhenShown("cat_orange");
    WaitSeconds(0.6);
    TapWhenShown("CheckButton");
    WaitSeconds(0.5);
    // Makes sure that the spotlight is really up. Without it the count of 0 at the end would prove
    // nothing.
    ASSERT_GT(Count(With("DFocusOut")), 0);
    Back();
    world_steps::WaitForHouse(*this);
    EXPECT_EQ(Count(With("DFocusOut")), 0);
    // Entering a game takes taps in the house, so this would fail if something still kept them
    // from getting through.
    MiniGames::Enter(*this, GAME_TYPE::jump);
}

TEST_F(CatSelection, EachOfTheNineteenCanBeChosen) {
    Open(SavedState::EverythingOwned());
    for (const CAT_TYPE cat : AllCatTypes()) {
        const std::string figure = fmt::format("cat_{}", cat);
        TapWhenShown(figure);
        EXPECT_EQ(Find(figure).animation, "game_common/joy") << figure;
    }
    WaitSeconds(3.5);
    ShotAtEachShape("all");
}

/// The frame with no game in it, in place of the cat selection.
class EmptyGame : public Journey {
protected:
    void Open() {
        MiniGames::LaunchInto(*this, SavedState::AfterTutorial().Coins(100), GAME_TYPE::jump, CAT_TYPE::sherbet,
                              GameData::CharacterSelectScene);
        for (const char* part : {"Main Camera", "EffectManager", "UIManager", "Select", "Cats", "BackButton"}) {
            // The selection's parts go first, and the game runs on before the frame is made, so
            // that the old set and the new one do not meet.
            Destroy(Find(part).object->Root());
        }
        WaitFrames();
        Instantiate(Resources::Template("Prefabs/Game/Frame"));
        Get<GameScene>()->Init();
        WaitFor("GamePanel");
        WaitUntil("the fade's end", [this] { return !IsLoading(); });
        // Inactive objects are searched as well, so the UI is found even if it is not shown yet.
        // Init has to come before ShowInfo.
        Manager()->Object()->Root()->GetComponentInChildren<GameUI>(Include::Inactive)->Init();
        Get<GameUI>()->ShowInfo();
        // Stands for the result that a played game would have left. A win adds its 7 coins to the
        // wallet: 100 + 7 = 107.
        Manager()->GameResultData = {.score1 = 12, .coin = 7, .ScoreSprite = Picture::Load("kit/jelly")};
    }

    static Ref<GameManager> Manager() { return GameManager::Instance(); }

    void Lose() {
        Manager()->SetGameStatus(GAME_STATUS::STOP);
        WaitFor("AdvertButton");
        WaitSeconds(1);
    }
};

TEST_F(EmptyGame, AWinPaysAtOnceAndLeadsToTheCapsuleMachine) {
    Open();
    GameScene::GameInfoData().GameName = "jump";
    GameScene::GameInfoData().GameThema = "cloud";
    Manager()->SetGameStatus(GAME_STATUS::SUCCESS);
    WaitFrames(2);
    // The wallet is paid within two frames, while the text still shows the old sum and catches up
    // seconds later. Hence the two are checked apart.
    EXPECT_EQ(MiniGames::Wallet(*this), 107);
    EXPECT_EQ(Find("CoinText").text, "100");
    WaitSeconds(3);
    ShotAtEachShape("result");
    WaitSeconds(1.9);
    EXPECT_EQ(Find("CoinText").text, "107");

    WaitUntil("the machine", [this] { return Count("PopMachine") > 0 && Heard("bgm_gift"); });
    ASSERT_TRUE(IsLoading());
    Back();  // during the fade, which must still come to its end
    MiniGames::TurnCapsuleMachine(*this);
    EXPECT_TRUE(Heard("game_slot_01"));
    // The skin is put together from the GameName and GameThema set before the win.
    EXPECT_EQ(Find("Jelly").skin, "jump_cloud");
}

TEST_F(EmptyGame, OnlyAWatchedAdvertContinues) {
    options.advert = host::AdvertOutcome::Close;
    Open();
    Lose();
    Shot("continue");
    TapWhenShown("AdvertButton");
    // An advert that is closed early earns nothing: after this wait the game counts as lost, and
    // its status has not moved on from STOP.
    WaitSeconds(10);
    EXPECT_TRUE(MiniGames::IsLost(*this));
    EXPECT_EQ(Manager()->GAMESTATUS(), GAME_STATUS::STOP);

    options.advert = host::AdvertOutcome::Reward;
    // The other outcome needs a newly launched game, since this one is already lost.
    Quit();
    Open();
    Lose();
    MiniGames::WatchAdvert(*this);
    EXPECT_EQ(Manager()->GAMESTATUS(), GAME_STATUS::CONTINUE);
    WaitUntil("play", [] { return Manager()->IsPlaying(); });
}

TEST_F(EmptyGame, HomeRightAfterRetryIsIgnored) {
    Open();
    Lose();
    MiniGames::Decline(*this);
    WaitSeconds(1);
    Shot("failed");
    Tap("RetryButton");
    // Follows Retry without a wait, and the first choice must win: the status is RESTART, no scene
    // change begins, and the 7 coins of the lost game are not paid.
    Tap("HomeButton");
    WaitSeconds(1);
    EXPECT_EQ(Manager()->GAMESTATUS(), GAME_STATUS::RESTART);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(MiniGames::Wallet(*this), 100);
}

TEST_F(EmptyGame, LeavingJustAfterTheLastLifeOffersNoContinue) {
    Open();
    Manager()->SetGameStatus(GAME_STATUS::STOP);
    // Still before the offer to continue appears. Leaving now must cancel it, or its sound would
    // be heard on the way to the world.
    WaitSeconds(1.8);
    Back();
    MiniGames::WaitForWorld(*this);
    EXPECT_FALSE(Heard("game_popup_again_01"));
    EXPECT_FALSE(GameManager::Exist());
}

TEST_F(EmptyGame, AStarLightsOnceAtEachThirdOfTheGoal) {
    Open();
    const auto gauge = Get<GameGaugeStar>();
    gauge->Init(30);
    gauge->Show();
    // A goal of 30 puts the stars at 10, 20 and 30. Falling back to 5 puts them out without a
    // sound; the leap from there to 30 lights three at once, so the pulses go from 2 to 5. At 44,
    // past the goal, nothing is added, and 22 leaves two stars lit.
    const struct {
        int value, lit, pulses;
    } steps[] = {{9, 0, 0}, {10, 1, 1}, {25, 2, 2}, {5, 0, 2}, {30, 3, 5}, {44, 3, 5}, {22, 2, 5}};
    for (const auto& step : steps) {
        gauge->SetValue(step.value);
        WaitSeconds(1.2);
        EXPECT_EQ(Count("Lit"), step.lit) << step.value;
        EXPECT_EQ(TimesHeard("game_gauge_star"), step.pulses) << step.value;
    }

    // One hit more than the three hearts. The count must stop at 0, and a refill must afterwards
    // still show on a heart.
    for (int hit = 0; hit < 4; ++hit) Get<GameUI>()->OnHit();
    EXPECT_EQ(MiniGames::Hearts(*this), 0);
    Get<GameUI>()->OnFill();
    EXPECT_EQ(Find("Heart2").animation, "fill");
    Get<GameUI>()->OnHit();
    EXPECT_EQ(MiniGames::Hearts(*this), 0);
}

class CapsuleMachine : public Journey {
protected:
    void SetUp() override {
        MiniGames::LaunchInto(*this, SavedState::AfterTutorial().Coins(100), GAME_TYPE::trampoline, CAT_TYPE::orange,
                              GameData::GameRewardScene);
    }

    bool HasSpun() { return Heard("game_slot_01"); }
};

TEST_F(CapsuleMachine, TheLeverTurnsOnlyClockwiseAndTheCapsulePaysOnce) {
    WaitSeconds(0.9);
    Shot("jelly");
    WaitFor("LeverGuide");
    ShotAtEachShape("ready");
    const Vec2 axle = PointOf("Lever");
    // A pull the wrong way round: the machine must not start, and the lever must be back at, or
    // still at, rotation 0.
    Drag(axle + Vec2(-5, -60), axle + Vec2(-70, 20));
    EXPECT_FALSE(HasSpun());
    EXPECT_EQ(Find("Lever").object->Rotation(), 0);

    WaitFrames(10);
    MiniGames::TurnCapsuleMachine(*this);
    EXPECT_TRUE(HasSpun());
    WaitSeconds(0.9);
    Shot("shaking");
    WaitForSound("game_giftball_move");
    Shot("dropped");
    // The capsule has dropped but is still shut, so nothing has been paid yet.
    EXPECT_EQ(MiniGames::Wallet(*this), 100);
    WaitForSound("game_giftball_open");
    Shot("presented");
    WaitSeconds(1.8);
    Shot("open");
    WaitSeconds(2.8);

    const int wallet = MiniGames::Wallet(*this);
    // Prizes run from 10 to 30 in steps of 5, so with the first 100 coins the wallet may hold 110,
    // 115, 120, 125 or 130.
    EXPECT_TRUE(wallet >= 110 && wallet <= 130 && wallet % 5 == 0) << wallet;
    EXPECT_EQ(Find("CoinText").text, std::to_string(wallet));
    EXPECT_EQ(TimesHeard("game_slot_01"), 1);
}

TEST_F(CapsuleMachine, LeftAloneItTurnsItselfAndLeadsHome) {
    WaitForSound("narr_kitten_43");
    WaitSeconds(4.8);
    // Well after the spoken reminder the machine is still waiting. What follows happens without a
    // touch, and the wallet must have gained at least the smallest prize, 10.
    EXPECT_FALSE(HasSpun());
    MiniGames::WaitForWorld(*this);
    EXPECT_GE(MiniGames::Wallet(*this), 110);
}

TEST_F(CapsuleMachine, LeavingBeforeTheCapsuleOpensPaysNothing) {
    // Nobody turns the lever here, so the test waits until the machine has done so by itself. Back
    // then comes between the drop and the opening, before the prize is paid.
    WaitForSound("game_giftball_move");
    Back();
    MiniGames::WaitForWorld(*this);
    EXPECT_EQ(MiniGames::Wallet(*this), 100);
}

}  // namespace
