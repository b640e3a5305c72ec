/*
 * Plays the food game through its bot and checks orders, patience, lives, pay and the changing
 * themes. A test opens the game from a save with a chosen number of wins, which sets the level,
 * and then serves or blunders while it reads the score and coins from the game manager and the
 * sounds heard so far. Several tests lose on purpose and go on after an advert, since there the
 * half-finished order and the countdown overlap with normal play.
 */
#include <gmock/gmock.h>

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "engine/ui/image.h"
#include "journeys/food_bot.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "minigames/food/food_game_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace FoodBot;
using namespace MiniGames;

namespace {

constexpr int PAST_THE_LAST_LEVEL = 40;

class FoodGame : public Journey {
protected:
    void Open(int wins, CAT_TYPE cat = CAT_TYPE::strawberry) {
        LaunchInto(*this, SavedState::AfterTutorial().Game(GAME_TYPE::food, wins), GAME_TYPE::food, cat);
    }

    static const GameResultData& Result() { return GameManager::Instance()->GameResultData; }
    int64_t NextTheme() { return std::get<0>(StoredPrefs().at(DGameKeyBundle::FoodLastThema)); }
    // The share of the customer's time that is used up, from 0 for a fresh customer to 1 when the
    // time has run out.
    float Impatience() { return Get<Image>("Timer/Fill")->fillAmount; }

    /// Serves the customers before one who orders two dishes.
    void WaitForDoubleOrder() {
        while (WaitForOrder(*this).size() < 2) Serve(*this);
    }

    /// Gives the number of customers served before.
    int LoseDuringHalfEatenOrder() {
        // Two dishes are needed: one is served, which leaves the order open, and then every life
        // is lost on wrong dishes. The customer who was half served is not in the number returned.
        WaitForDoubleOrder();
        Serve(*this);
        for (int life = 0; life < GameManager::LIVES; ++life) Blunder(*this);
        return Result().score1;
    }
};

TEST_F(FoodGame, TheTutorialsCustomerComesFromTheCutSceneWaitsForEverAndPays) {
    Open(0, CAT_TYPE::pompitto);
    WaitSeconds(1.5);
    // Remembered during the cut scene, as the guest at the head of the line must be the one who
    // later stands at the counter.
    const auto firstInLine = Find("Guest0").skin;
    WaitFor("HandsGuideTouch");
    EXPECT_EQ(Find("Customers/Customer/Cat").skin, firstInLine);

    Blunder(*this);
    WaitSeconds(40);
    ShotAtEachShape("tutorial");
    // Neither the wrong dish nor forty seconds of waiting has cost a life.
    EXPECT_EQ(GameManager::Instance()->Life(), 3);

    Serve(*this);
    WaitFor("Board");
    EXPECT_EQ(Result().score1, 1);
    // The first customer pays between 2 and 4 coins, so the board is compared with the result and
    // not with a fixed number.
    EXPECT_THAT(Result().coin, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_EQ(Find("ScoreText").text, std::to_string(Result().coin));

    WaitForOrder(*this);
    Blunder(*this);
    EXPECT_EQ(Hearts(*this), 2) << "every dish takes taps again";
}

class FoodThemes : public FoodGame, public testing::WithParamInterface<int> {};

TEST_P(FoodThemes, TheLastLevelIsWonAndBringsTheNextTheme) {
    SetPref(DGameKeyBundle::FoodLastThema, GetParam());
    Open(PAST_THE_LAST_LEVEL, CAT_TYPE::mint);
    WaitForSound("cook_1_cat_hello_01");
    WaitSeconds(0.5);
    Shot("cut_scene");
    WaitFor("Board");
    WaitSeconds(1.5);
    Shot("menu");
    WaitForDoubleOrder();
    WaitSeconds(3);
    ShotAtEachShape("order");
    EXPECT_EQ(Count(With("FoodItem")), 6);
    // Opening the game does not move the theme on. Only the win below does.
    EXPECT_EQ(NextTheme(), GetParam());

    MiniGameBot::Of(GAME_TYPE::food).playUntilWon(*this);
    EXPECT_EQ(Hearts(*this), 3);
    EXPECT_EQ(Result().score1, 12);
    EXPECT_EQ(TimesHeard("cook_2_cook_coin"), 12) << "the last customer pays before the result shows";
    // The themes go round: 0 leads to 1, 1 to 2, and 2 back to 0.
    EXPECT_EQ(NextTheme(), (GetParam() + 1) % 3);
}

INSTANTIATE_TEST_SUITE_P(, FoodThemes, testing::Range(0, 3));

TEST_F(FoodGame, NoCustomerIsOfTheCooksKindOrRepeatsTheOrderBefore) {
    Open(PAST_THE_LAST_LEVEL, CAT_TYPE::lemon);
    std::vector<std::string> previous;
    // The twelfth customer would win this level, so eleven are the most that can be looked at
    // while play goes on.
    for (int served = 0; served < 11; ++served) {
        const std::vector<std::string> order = WaitForOrder(*this);
        // For the first customer the previous order is empty and the check holds by itself.
        for (const std::string& dish : order) EXPECT_THAT(previous, testing::Not(testing::Contains(dish)));
        for (const auto& cat : FindAll("Customers/Customer/Cat")) EXPECT_NE(cat.skin, "lemon");
        // The size comes from the order read at the start, as the balloon itself empties with each
        // dish.
        for (size_t i = 0; i < order.size(); ++i) Serve(*this);
        previous = order;
    }
    EXPECT_EQ(Result().score1, 11);
}

TEST_F(FoodGame, TapsCountOnlyWhileACustomerWaitsAndOnlyIfTheyEndOnTheDish) {
    Open(1);
    WaitFor("Countdown");
    Tap(With("FoodItem"));
    WaitForOrder(*this);
    // Each finger goes down on a dish and comes up 200 pixels away. If that counted as a tap,
    // wrong dishes would cost hearts and a right one would be heard.
    for (const auto& dish : FindAll(With("FoodItem"))) Drag(dish.screen, dish.screen + Vec2(0, 200));
    EXPECT_EQ(Hearts(*this), 3);
    EXPECT_FALSE(Heard("cook_2_cat_get_food"));
}

TEST_F(FoodGame, PatienceStandsStillDuringServingAndCostsALifeWhenItEnds) {
    Open(PAST_THE_LAST_LEVEL);
    WaitForDoubleOrder();
    // Noted before the first dish, so the later comparison shows that a customer who leaves half
    // served adds nothing to the score.
    const int served = Result().score1;
    Serve(*this);
    // The used share times the level's full time gives seconds: a share of 0.05 of 10 seconds
    // would be half a second. Serving took two seconds, so a clock that ran on meanwhile would
    // show more than 1.
    EXPECT_LT(Impatience() * FoodGameManager::instance()->DBFoodGameData().time, 1);

    WaitForSound("cook_2_order_timer");
    WaitSeconds(1);
    Shot("impatient");
    WaitForSound("cook_2_heart_crack");
    WaitSeconds(7);
    EXPECT_EQ(Hearts(*this), 2);
    EXPECT_EQ(Result().score1, served);
    EXPECT_EQ(TimesHeard("cook_2_cook_coin"), served);
    EXPECT_FALSE(Order(*this).empty()) << "the next customer has come forward";
}

TEST_F(FoodGame, ACustomerWhoseTimeIsUpCannotAlsoBeServed) {
    Open(1);
    const std::string ordered = WaitForOrder(*this).front();
    for (const auto& dish : FindAll(With("FoodItem"))) {
        // The finger rests on the right dish and is lifted only when the time is up, so the tap is
        // completed at the very moment the customer gives up.
        if (dish.sprite == ordered) Down(dish.screen);
    }
    WaitUntil("the clock to run out", [this] { return Impatience() >= 1; });
    Up();
    WaitSeconds(4);
    EXPECT_EQ(Hearts(*this), 2);
    EXPECT_FALSE(Heard("cook_2_cat_get_food"));
}

TEST_F(FoodGame, AfterAnAdvertTheCookServesTheWaitingCustomerForNothing) {
    Open(1);
    WaitUntil("three customers to give up", [this] { return IsLost(*this); }, 120);
    WatchAdvert(*this);
    WaitForSound("cook_2_cat_eat_food");
    WaitSeconds(7);
    // The cook's help moves the line on but earns neither score nor coins. The customer after that
    // counts as usual.
    EXPECT_EQ(Result().score1, 0);
    EXPECT_EQ(Result().coin, 0);

    Serve(*this);
    EXPECT_EQ(Result().score1, 1);
}

TEST_F(FoodGame, AfterAnAdvertAHalfServedCustomerCountsAndTheNextDoesNot) {
    Open(PAST_THE_LAST_LEVEL);
    const int served = LoseDuringHalfEatenOrder();
    WatchAdvert(*this);
    WaitForOrder(*this);
    // The customer who already had one dish is finished by the cook and does count, unlike one who
    // had been given nothing.
    EXPECT_EQ(Result().score1, served + 1);
    // The number of dishes is read once, before serving starts, because the order gets shorter
    // with each one.
    for (size_t dishes = Order(*this).size(); dishes > 0; --dishes) Serve(*this);
    // This customer was served in full and still leaves the score as it was.
    EXPECT_EQ(Result().score1, served + 1);

    MiniGameBot::Of(GAME_TYPE::food).playUntilWon(*this);
    EXPECT_EQ(TimesHeard("cook_2_cook_coin"), 12);
}

TEST_F(FoodGame, AWinDuringTheCountdownOfAContinueWaitsForItsEnd) {
    Open(1);
    // The level's data is changed in place before the first order is awaited. With one customer in
    // all, the order must have two dishes, as serving a single one would win the game before it
    // could be lost.
    GameData::Instance()->GetDBFoodGameData(1).order1 = 0;
    GameData::Instance()->GetDBFoodGameData(1).customerCount = 1;
    LoseDuringHalfEatenOrder();
    WatchAdvert(*this);
    WaitUntil("the last customer", [] { return Result().score1 == 1; });
    // The score is already complete while the countdown still runs, which is the overlap this test
    // is about.
    ASSERT_EQ(Count("Countdown"), 1);
    WaitForSound("cook_2_cat_finish");
    // By the time the cat celebrates, the countdown must be gone.
    EXPECT_EQ(Count("Countdown"), 0);
    WaitUntil("the result", [this] { return IsWon(*this); });
    EXPECT_EQ(TimesHeard("cook_2_cook_coin"), 1);
}

}  // namespace
