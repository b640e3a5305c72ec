/*
 * Travels between house and garden in every way the game offers and checks that cats, camera and
 * balloon end up where they belong. The steps come from garden_steps, while the fixture adds a
 * look at the balloon's height, the rows of the cat list and the behaviour of a cat that is free
 * to roam. Saves either include the garden's finished tutorial or leave out its key, which decides
 * whether a visit begins with the hand or with open play.
 */
#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "hud/absolute_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/ui_manager.h"
#include "journeys/garden_steps.h"
#include "journeys/journey.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace garden_steps;
using namespace world_steps;

namespace {

constexpr float LAWN_HEIGHT = 2.5f;

class Garden : public Journey {
protected:
    // A save in the garden whose tutorial key is removed, so that the tutorial plays on arrival.
    static SavedState FirstVisit() {
        return SavedState::AfterTutorial().InGarden().Without(DGameKeyBundle::Content_Outside_Tutorial);
    }

    float BalloonHeight() { return Find(With("ToyInteractionAirBalloon")).object->LocalPosition().y; }
    Ref<SceneObject> Row(CAT_TYPE type) { return Get<CatListPopupUI>()->GetCatListPopupUIItem(type)->Object(); }
    void OpenCatList() { TapWhenShown(UIManager::Instance()->AbsoluteUI->CatBtnTrasnform()); }

    // A cat is free when it hangs under the common pivot and not under a toy, stands within 0.25
    // of ground it can walk on, gets more than half a unit away from where it was, and is fully
    // faded in.
    void ExpectWalksAbout(CAT_TYPE type) {
        const auto cat = Get<CatModel>(Cat(type));
        const Vec2 before = cat->Object()->Position();
        EXPECT_EQ(cat->Object()->Parent(), CatManager::Instance()->CatPivot);
        EXPECT_TRUE(Get<NavSurface>()->SamplePosition(before, 0.25f));
        WaitUntil("it walks on", [&] { return Distance(cat->Object()->Position(), before) > 0.5f; });
        EXPECT_EQ(cat->Skeleton()->Alpha(), 1);
    }
};

TEST_F(Garden, TheDoorCatFliesThereCallsAFriendAndTheyRideBothWays) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 3).Cat(CAT_TYPE::blueberry, BABY_LEVEL));
    RaiseDoorCatAndFly(*this);
    EXPECT_TRUE(Heard("narr_kitten_22"));
    WaitSeconds(1);
    Shot("coming_down");
    WaitForSound("contents_cat_get_off");
    Shot("landed");
    // Neither the back key nor the balloon may lead away while the tutorial runs.
    Back();
    Tap(Toy(TOY_TYPE::balloon));
    EXPECT_FALSE(IsLoading()) << "there is no way out of the tutorial";

    PlayGardenTutorial(*this);
    Shot("friends");
    EXPECT_TRUE(Heard("bgm_contents_out_02"));
    EXPECT_NEAR(CameraX(), -25.5, 0.01);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 3.6, 0.01);
    EXPECT_EQ(Count(With("CatModel")), 2);
    ExpectWalksAbout(CAT_TYPE::strawberry);
    ExpectWalksAbout(CAT_TYPE::blueberry);

    RideBalloon(*this, CAT_TYPE::strawberry);
    EXPECT_NEAR(Find(Cat(CAT_TYPE::strawberry)).world.x, CameraX(), 2);
    ExpectWalksAbout(CAT_TYPE::strawberry);
    // The first ride took a cat to the house, so this one goes from there back to the garden.
    RideBalloon(*this, CAT_TYPE::pompitto);
    EXPECT_TRUE(Heard("contents_pompitto_ride_balloon"));
    EXPECT_TRUE(Heard("bgm_contents_out"));
    EXPECT_EQ(BalloonHeight(), LAWN_HEIGHT);
    ExpectWalksAbout(CAT_TYPE::pompitto);
    // The second landing in the garden must not start the story again.
    EXPECT_EQ(TimesHeard("narr_kitten_22"), 1);
}

TEST_F(Garden, AnImpatientChildCannotBreakTheTutorialAndMayChooseAnotherFriend) {
    OpenGarden(*this, FirstVisit().Cat(CAT_TYPE::lemon, EGG_LEVEL).Coins(100));
    WaitForSound("narr_kitten_23");
    // Leaves in the middle of the tutorial's speech. The game is then opened once more from the
    // same kind of save.
    Quit();
    OpenGarden(*this, FirstVisit().Cat(CAT_TYPE::lemon, EGG_LEVEL).Coins(100));

    FollowTheHand(*this);
    const auto list = Get<CatListPopupUI>();
    for (int round = 0; round < 8; ++round) {
        Tap(drive::WorldToScreen(list->CloseBtnGO()->Position()));
        // Rows are tapped only while the list is ready, but the close button is tried in each
        // round, also while the list is still opening.
        if (!list->IsReady()) continue;
        for (const CAT_TYPE barred : {CAT_TYPE::blueberry, CAT_TYPE::lemon, CAT_TYPE::cheese}) Tap(Row(barred));
    }
    // After eight rounds the list is still open, so the close button did nothing, and the coins
    // show that no barred row sold anything.
    ASSERT_TRUE(list->IsReady());
    EXPECT_EQ(Coins(), 100);

    TapWhenShown(Row(CAT_TYPE::orange));
    WaitForEndOfGardenTutorial(*this);
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::orange)));
    // Strawberry is the friend the hand leads to. As another was chosen, it must not have come as
    // well.
    EXPECT_EQ(Count(Cat(CAT_TYPE::strawberry)), 0);

    // Those who stayed hidden wish for nothing, and come when they are called.
    for (int second = 0; second < 40; ++second) {
        WaitSeconds(1);
        ASSERT_LE(Count(With("CatBalloonUI")), 2);
    }
    OpenCatList();
    WaitUntil("the list takes taps", [&] { return Get<CatListPopupUI>()->IsReady(); });
    TapWhenShown(Row(CAT_TYPE::strawberry));
    WaitSeconds(3);
    // Called from the list, a cat that stayed hidden joins the others and roams like them.
    ExpectWalksAbout(CAT_TYPE::strawberry);
}

TEST_F(Garden, TheHandStaysOnTheCatButtonWhenTheWindowChangesItsShape) {
    OpenGarden(*this, FirstVisit());
    WaitFor(With("HandsGuideTouch"));
    // A tall window, then a wide one, so that the button moves both ways.
    for (const auto [width, height] : {std::pair(720, 900), std::pair(1280, 720)}) {
        Resize(width, height);
        // Gives the layout and the hand a few frames to settle in the new shape before they are
        // measured.
        WaitFrames(3);
        EXPECT_LT(Distance(PointOf(With("HandsGuideTouch")), PointOf("CatPlace/CatButton")), 40)
            << width << "x" << height;
    }
    Shot("hand_after_resizing");
    PlayGardenTutorial(*this);
}

TEST_F(Garden, TheBalloonTheBackKeyAndAnEggsRowAllLeadToTheHouse) {
    OpenGarden(*this, SavedState::AfterTutorial().InGarden().Cat(CAT_TYPE::lemon, EGG_LEVEL));
    EXPECT_EQ(BalloonHeight(), LAWN_HEIGHT);
    // The finger starts on the balloon and is lifted elsewhere, which must not count as a tap on
    // it.
    Drag(Toy(TOY_TYPE::balloon), Vec2{1000, 200});
    EXPECT_FALSE(IsLoading()) << "the finger slid off";

    TapBalloon(*this);
    EXPECT_TRUE(Sees(Toy(TOY_TYPE::balloon)));
    ShotAtEachShape("balcony");
    TapBalloon(*this);
    EXPECT_EQ(BalloonHeight(), LAWN_HEIGHT);
    // The game has to remember the garden as the last world once the balloon has brought the
    // player back to it.
    EXPECT_EQ(GameData::LastContetnSceneIndex(), GARDEN_WORLD);

    Back();
    WaitForHouse(*this);
    TapBalloon(*this);

    OpenCatList();
    WaitUntil("the list takes taps", [&] { return Get<CatListPopupUI>()->IsReady(); });
    // An egg lives in the house, so its row changes the world instead of calling a cat.
    TapWhenShown(Row(CAT_TYPE::lemon));
    WaitForHouse(*this);
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::lemon)));
    OpenCatList();
    WaitFor(With("CatListPopupUI"), 1);
}

TEST_F(Garden, ACatThatIsCalledOutOfTheLandingBalloonStaysOut) {
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen());
    // RideBalloon would wait for the cat to get off by itself, but here it has to be called while
    // the balloon is still in the air.
    CarryCat(*this, CAT_TYPE::orange, TOY_TYPE::balloon);
    WaitForGarden(*this);
    CatManager::Instance()->CatCall(CAT_TYPE::orange);
    // Coming down takes five seconds, so after six the balloon has landed and would have let out a
    // passenger it still held.
    WaitSeconds(6);
    EXPECT_FALSE(Heard("contents_cat_get_off"));
    // A complete ride afterwards shows that neither the cat nor the balloon is stuck in the
    // landing that was cut short.
    RideBalloon(*this, CAT_TYPE::orange);
}

TEST_F(Garden, AToyThatIsWonOrWishedForInTheHouseIsShownHere) {
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen().Toy(TOY_TYPE::tube));
    const auto worlds = ContentSelectManager::Instance();
    // Says why the world changes before it does, as a won toy would: no cat, the tube, a reward
    // from a game. The camera then has to stop at that toy.
    worlds->SceneChangeData.SetType(CAT_TYPE::none, TOY_TYPE::tube, SCENE_TYPE::gamereward);
    worlds->SceneChange(GameData::ContentSelectOutsideScene);
    WaitForGarden(*this);
    EXPECT_NEAR(CameraX(), Find(Toy(TOY_TYPE::tube)).world.x, 0.01);
    EXPECT_EQ(BalloonHeight(), LAWN_HEIGHT);

    Back();
    WaitForHouse(*this);
    WaitSeconds(1);
    // A cat in the house picks a toy that stands in the garden, and the choice itself has to bring
    // about the journey.
    worlds->CatSelectToy(Get<CatModel>(Cat(CAT_TYPE::sherbet)), TOY_TYPE::tube);
    WaitForGarden(*this);
    WaitForSound("contents_cat_tube", 5);
    // The cat hangs under the toy, so it is riding the tube and not merely standing beside it.
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::sherbet).Under("Toy_tube")));
    EXPECT_EQ(BalloonHeight(), LAWN_HEIGHT);
}

TEST_F(Garden, EveryDecorationAnswersATap) {
    OpenGarden(*this, SavedState::EverythingOwned().InGarden());
    for (const float x : {-27.0f, -15.0f, -3.0f, 9.0f, 21.0f, 32.0f}) {
        ScrollTo(*this, x);
        ShotAtEachShape(fmt::format("at_{}", x));
    }

    CatManager::Instance()->CatUnActiveList({});
    ScrollTo(*this, 6);  // where nothing stands before the moon
    // Animated scenery that takes touches is what counts as a decoration here, so a newly added
    // piece is tested without being named.
    for (const auto& deco : FindAll(With("SkeletonAnimation").With("UserInput").Under("Scenery"))) {
        SCOPED_TRACE(deco.path);
        if (deco.object->Name() != "moon") ScrollTo(*this, deco.world.x);
        Tap(deco.object);
        // Late enough for a picture of the answer, and early enough that the touch animation must
        // still be playing.
        WaitSeconds(1.1);
        Shot("tapped_" + deco.object->Name());
        if (deco.object->Name() == "moon") {
            // The moon answers by showing another object, so its animation is not looked at.
            EXPECT_TRUE(Sees("moon/Awake"));
        } else {
            EXPECT_EQ(Find(deco.object).animation, "touch");
        }
    }
}

}  // namespace
