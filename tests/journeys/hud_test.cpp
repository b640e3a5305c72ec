/*
 * Checks what lies over the world: the jelly, the alarm for a new game, the block, the coin gift,
 * the progress bar and the way to the album and back. The tests open the house or the garden, use
 * the HUD by touch or call its managers directly, then read positions on screen, sounds and coins.
 * The jelly tests drag from Jelly but measure Treat, the piece that follows the finger.
 */
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "hud/absolute_ui.h"
#include "hud/loading/logading_progress_bar.h"
#include "hud/ui_manager.h"
#include "journeys/album_steps.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "world/cats/cat_model_play_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

class HouseHud : public Journey {
protected:
    bool IsAnyCatEating() {
        // The parameter is auto, so GetComponent needs the word template before its type argument.
        return std::ranges::any_of(FindAll(With("CatModelPlayController")), [](const auto& cat) {
            return cat.object->template GetComponent<CatModelPlayController>()->CAT_STATUS == CAT_STATUS::jelly;
        });
    }
};

TEST_F(HouseHud, OnlyAGrownCatEatsTheJelly) {
    OpenHouse(*this, SavedState::AfterTutorial().Cat(CAT_TYPE::lemon, BABY_LEVEL).Toy(TOY_TYPE::studio).Coins(128));
    ShotAtEachShape("hud");
    // The resting place, noted before the first drag, to which Treat must return after a refusal
    // and after a meal alike.
    const engine::Vec2 dish = PointOf("Treat");

    BringIntoView(*this, Cat(CAT_TYPE::lemon));
    Drag("Jelly", Cat(CAT_TYPE::lemon));
    // This sound marks jelly that goes back uneaten. It stays at 1 after the next drag, since
    // orange eats.
    EXPECT_EQ(TimesHeard("contents_fish_put"), 1);
    EXPECT_FALSE(IsAnyCatEating());
    WaitSeconds(1);
    EXPECT_LT(engine::Distance(PointOf("Treat"), dish), 1);

    BringIntoView(*this, Cat(CAT_TYPE::orange));
    Drag("Jelly", Cat(CAT_TYPE::orange));
    EXPECT_EQ(TimesHeard("contents_fish_put"), 1);
    EXPECT_TRUE(IsAnyCatEating());
    WaitSeconds(1);
    Shot("eating");
    EXPECT_LT(engine::Distance(PointOf("Treat"), dish), 1);

    // The jelly is free, and only a wish that was tapped pays: one that is merely shown does not.
    WaitUntil("the meal's end", [&] { return !IsAnyCatEating(); });
    const auto orange = Get<CatModelPlayController>(Cat(CAT_TYPE::orange));
    // The wish is shown but not tapped, so this meal too must leave the coins at 128.
    orange->ShowBallon(TOY_TYPE::jelly);
    WaitSeconds(0.6);
    Drag("Jelly", Cat(CAT_TYPE::orange));
    EXPECT_TRUE(IsAnyCatEating());
    WaitUntil("the second meal's end", [&] { return !IsAnyCatEating(); });
    WaitSeconds(2);
    EXPECT_EQ(Coins(), 128);
}

// On a window taller than the design the event system waits for more pixels than the jelly does.
TEST_F(HouseHud, TheJellyCountsItsOwnTenPixelsAtAnySize) {
    options.engine.width = 1920;
    options.engine.height = 1080;
    OpenHouse(*this);
    const engine::Vec2 dish = PointOf("Treat");
    Down(PointOf("Jelly"));
    // 12 pixels are just over the jelly's ten and still under what the event system asks for at
    // this size.
    Move(PointOf("Jelly") + engine::Vec2(12, 0));
    EXPECT_NEAR(PointOf("Treat").x, dish.x + 12, 1) << "it follows the finger";
    Up();
    EXPECT_EQ(TimesHeard("contents_fish_put"), 1) << "a drop on nobody, which sends it back";
}

TEST_F(HouseHud, ANewGameFliesFromItsCatToTheGamesButton) {
    OpenHouse(*this);
    ScrollTo(*this, -10);
    // The view is at -10 so that the flight starts out in the house and not at the opening view.
    Get<AbsoluteUI>()->NewGameAlarm(0, UserControl::UserData().userCatData.GetCatData(CAT_TYPE::orange));
    WaitSeconds(1.1);
    Shot("trail");
    WaitForSound("contents_game_icon");
    WaitSeconds(1);
    Shot("alarm");
    EXPECT_TRUE(Sees("GameAlarm"));
    WaitUntilGone("GameAlarm");
}

TEST_F(HouseHud, OnlyAFullBlockHoldsBackTheBackKey) {
    OpenHouse(*this);
    // False makes the full block, which stops the back key. True makes the lighter one that lets
    // it through.
    UIManager::Instance()->CreateBlock(false);
    Back();
    EXPECT_FALSE(IsLoading());

    UIManager::Instance()->CloseBlock();
    UIManager::Instance()->CreateBlock(true);
    Back();
    WaitForScene(GameData::HomeScene);
}

TEST_F(HouseHud, ACoinGiftStaysUntilItIsTakenAndPaysNothingItself) {
    OpenHouse(*this);
    // The coins are added here, before the popup. A popup that paid as well would make it 14.
    UserControl::UserData().protocalData.AddGold(7);
    UIManager::Instance()->ShowCoinGiftPopupUI();
    // This close must have no effect: the popup is still there a second later to be tapped.
    UIManager::Instance()->UI_PopupClose();
    WaitSeconds(1);
    Shot("gift");
    Tap(With("UIUserInput").Under("CoinGiftPopupUI*"));
    WaitUntilGone(With("CoinGiftPopupUI"));
    WaitFor(Saying("7").Under("CoinBox*"));
    EXPECT_EQ(Coins(), 7);
}

TEST_F(HouseHud, TheProgressBarRunsEitherWayBeforeEachLandscape) {
    using enum LogadingProgressBar::LoadingType;
    OpenHouse(*this);
    const auto bar = LogadingProgressBar::Instantiate();
    for (const auto& [land, reverse] : {std::pair{volcano, false}, {glacier, true}, {desert, false}, {park, true}}) {
        // One bar serves all four passes, so Setup has to put the runner back at its start before
        // it is measured.
        bar->Setup(land, reverse);
        bar->Show();
        WaitFrames();
        const float start = PointOf("Runner").x;
        bar->SetProgress(0.7f);
        WaitFrames();
        Shot(ToString(land));
        // The sign turns a run to the left into a positive distance: from 900 to 400 in reverse
        // gives 500.
        EXPECT_GT((PointOf("Runner").x - start) * (reverse ? -1 : 1), 100);
    }
}

TEST_F(HouseHud, TheAlbumLeadsBackToTheSamePlaceInTheGarden) {
    OpenGarden(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio).InGarden());
    WaitSeconds(1);
    ScrollTo(*this, -18);
    // Read back after the scroll, as the view may stop a little beside -18.
    const float view = CameraX();
    album_steps::OpenAlbum(*this);
    Back();
    WaitForGarden(*this);
    WaitSeconds(1);
    EXPECT_NEAR(CameraX(), view, 0.1f);
}
