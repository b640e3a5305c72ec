#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/world_steps.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

/// The roads that lead out of a world and into one: wishes for faraway things, and the toys that games bring.
class ComeBacks : public Journey {
protected:
    static Ref<CatModelPlayController> Controller(CAT_TYPE cat) {
        return CatManager::Instance()->GetCatModel(cat)->CatModelPlayController();
    }

    /// The cat comes to the middle of the view, where it is alone, and the child grants its wish.
    void Grant(CAT_TYPE cat, TOY_TYPE wish) {
        const auto cats = CatManager::Instance();
        cats->AutoShowCatBalloon(false);
        cats->CatUnActiveList({});
        cats->CatCall(cat);
        WaitSeconds(1);
        Controller(cat)->ShowBallon(wish);
        TapWish(*this, ToString(wish));
    }

    void WinAndTakeCapsule(GAME_TYPE game) {
        MiniGameBot::Of(game).playUntilWon(*this);
        MiniGames::TurnCapsuleMachine(*this);
    }

    void OpenBox(TOY_TYPE toy) {
        ASSERT_TRUE(Sees(Toy(toy)));
        TapWhenShown(Toy(toy));
        WaitUntil("the box is open", [&] { return Get<ToyItem>(Toy(toy))->IsOpen(); });
    }
};

TEST_F(ComeBacks, AWishForAToyOfTheOtherWorldTakesTheCatThereAndPaysOneCoin) {
    const std::pair<CAT_TYPE, TOY_TYPE> wishes[] = {{CAT_TYPE::orange, TOY_TYPE::train},
                                                    {CAT_TYPE::pompitto, TOY_TYPE::fountain},
                                                    {CAT_TYPE::pompitto, TOY_TYPE::swing},
                                                    {CAT_TYPE::mint, TOY_TYPE::cushion}};
    OpenHouse(*this, SavedState::EverythingOwned());
    for (const auto& [cat, toy] : wishes) {
        SCOPED_TRACE(ToString(toy));
        const int coins = Coins();
        Grant(cat, toy);
        WaitForScene(WorldSceneName(GameData::Instance()->GetDBToyData(toy).area));
        const auto controller = Controller(cat);
        WaitUntil("the cat gets on", [&] { return controller->CAT_STATUS == CAT_STATUS::toy; }, 5);
        EXPECT_EQ(controller->ToyInteraction->ToyItem->mapToy, toy);
        EXPECT_TRUE(Sees(Cat(cat)));
        WaitUntil("it walks on", [&] { return controller->CAT_STATUS != CAT_STATUS::toy; }, 60);
        EXPECT_EQ(Coins(), coins + 1);
    }
}

TEST_F(ComeBacks, AWishForTheDressRoomOrTheStudioTakesThatCatInAndHomeAgain) {
    OpenHouse(*this, SavedState::EverythingOwned());
    for (const bool fromGarden : {false, true}) {
        for (const TOY_TYPE door : {TOY_TYPE::dressroom, TOY_TYPE::studio}) {
            SCOPED_TRACE(fmt::format("{}, from the garden: {}", door, fromGarden));
            const CAT_TYPE cat = fromGarden ? CAT_TYPE::mint : CAT_TYPE::orange;
            if (fromGarden) {
                Grant(cat, TOY_TYPE::swing);
                WaitForGarden(*this);
                WaitSeconds(30);
            }
            const int coins = Coins();
            Grant(cat, door);
            WaitForScene(door == TOY_TYPE::studio ? "04.Studio" : GameData::DressRoomScene);
            WaitSeconds(5);
            EXPECT_TRUE(std::ranges::count(FindAll(With("SkeletonAnimation")), ToString(cat), &drive::Sighting::skin));

            TapWhenShown("BackButton");
            WaitForHouse(*this);
            WaitSeconds(5);
            EXPECT_TRUE(Sees(Toy(door)));
            EXPECT_EQ(Coins(), coins + 1);
        }
    }
}

TEST_F(ComeBacks, AGameWishLeadsIntoEachGameAndBackToTheSameView) {
    OpenGarden(*this, SavedState::EverythingOwned().InGarden());
    ScrollTo(*this, -10);
    for (const MiniGameBot& bot : MiniGameBot::All()) {
        SCOPED_TRACE(ToString(bot.game));
        const float view = CameraX();
        UserControl::UserData().miniGameData.GameDictionary = {{static_cast<int>(bot.game), 1}};
        Grant(CAT_TYPE::mint, TOY_TYPE::game);
        WaitForScene(GameData::GetGameSceneName(bot.game));
        WaitSeconds(2);
        Shot(ToString(bot.game));
        EXPECT_TRUE(std::ranges::count(FindAll(With("SkeletonAnimation")), "mint", &drive::Sighting::skin));

        Back();
        WaitForGarden(*this);
        EXPECT_NEAR(CameraX(), view, 0.01);
    }
}

TEST_F(ComeBacks, AWinShowsTheNewToyInItsNewRoom) {
    OpenHouse(*this, SavedState::AfterTutorial().Toys({TOY_TYPE::ball, TOY_TYPE::trampoline}));
    UserControl::UserData().miniGameData.GameDictionary = {{static_cast<int>(GAME_TYPE::jump), 1}};
    Grant(CAT_TYPE::orange, TOY_TYPE::game);
    WaitForScene(GameData::GetGameSceneName(GAME_TYPE::jump));
    WinAndTakeCapsule(GAME_TYPE::jump);
    WaitForHouse(*this);
    Shot("new_room");
    EXPECT_NEAR(CameraX(), Find(Toy(TOY_TYPE::sandbag)).world.x, 0.01);
    OpenBox(TOY_TYPE::sandbag);
}

TEST_F(ComeBacks, AGardenToyIsShownWhicheverWorldItWasWonFrom) {
    OpenHouse(*this, SavedState::EverythingOwned().WithoutToy(TOY_TYPE::teacup).WithoutToy(TOY_TYPE::tube));
    for (const TOY_TYPE prize : {TOY_TYPE::teacup, TOY_TYPE::tube}) {
        SCOPED_TRACE(ToString(prize));
        MiniGames::Enter(*this, GAME_TYPE::jump);
        WinAndTakeCapsule(GAME_TYPE::jump);
        WaitForGarden(*this);
        Shot(ToString(prize));
        EXPECT_NEAR(CameraX(), Find(Toy(prize)).world.x, 0.01);
        OpenBox(prize);
    }
    Back();
    WaitForHouse(*this);
    WaitSeconds(3);
    EXPECT_EQ(Scene(), GameData::ContentSelectInsideScene) << "the prize is shown only once";
}

TEST_F(ComeBacks, ACatThatIsHeldWhileAnotherIsTakenToItsToyIsPutDown) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(HOUSE_WORLD, 2));
    ScrollTo(*this, 20);
    Grant(CAT_TYPE::orange, TOY_TYPE::cushion);
    Controller(CAT_TYPE::sherbet)->CatCall({17, -2});
    WaitFrames(3);
    Down(PointOf(Cat(CAT_TYPE::sherbet)));
    ASSERT_EQ(Controller(CAT_TYPE::sherbet)->CAT_STATUS, CAT_STATUS::oncatch);
    WaitSeconds(1);
    Up();
    WaitSeconds(2);
    EXPECT_FALSE(Controller(CAT_TYPE::sherbet)->IsCatch());
}

}  // namespace
