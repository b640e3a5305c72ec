/*
 * Walks through the house: how far the view scrolls, how cats are carried and taken to toys, how
 * litter and the coin box pay, and how scenes are entered and left. Most tests set up a
 * SavedState, act by touch or through the managers, then compare the camera, the user data or the
 * sounds heard. Positions are world units for cats and camera but pixels for drags and swipes.
 * Tests that leave the house go by frames or scene names, because the order of steps there is what
 * they check.
 */
#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "foundation/scenes/d_screen_effect_manager.h"
#include "foundation/screen_effect/fade.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "minigames/frame/game_scene.h"
#include "rooms/photos/photo_game_data.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/house/content_select_inside.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

const Selector LITTER = With("GarbageItem");

// Reads the user data and not the scene, so it also counts litter that is stored without being
// shown.
const std::vector<GarbagePointData>& StoredLitter() { return UserControl::UserData().GarbageData.GarbagePointList; }

Rect View() { return Camera::Main()->WorldRect(); }

}  // namespace

class House : public Journey {
protected:
    /// Starts to load the house again, as another scene does that leads back to it.
    static void ComeBack() {
        DSceneLoadManager::Instance()->SceneLoad(GameData::ContentSelectInsideScene, false, ScreenEffectType::Fade);
    }

    // The 3 s give the coin time to arrive before the caller reads Coins().
    void Clean(const Selector& piece) {
        BringIntoView(*this, piece);
        Tap(piece);
        WaitSeconds(3);
    }
};

TEST_F(House, TheViewScrollsAsFarAsTheRoomsAreOpen) {
    struct Level {
        int area;
        float left, right;
    };
    // The edges of the view at either end of the scroll, by open area. From area 1 to 2 the left
    // edge stays at -24 while the right one moves from 7.8 to 27.2.
    for (const auto [area, left, right] :
         {Level{0, -6.4f, 6.4f}, Level{1, -24, 7.8f}, Level{2, -24, 27.2f}, Level{3, -24, 39.6f}, Level{4, -24, 47}}) {
        SCOPED_TRACE(area);
        // Area 0 is the state before the tutorial is done, so it cannot start from
        // AfterTutorial().
        OpenHouse(*this, area == 0 ? SavedState().Cat(CAT_TYPE::orange) : SavedState::AfterTutorial().Area(0, area));
        // -100 and 100 lie far beyond the rooms, so the view stops at its limit and not at the
        // target.
        ScrollTo(*this, -100);
        EXPECT_NEAR(View().min.x, left, 0.16);
        ScrollTo(*this, 100);
        EXPECT_NEAR(View().max.x, right, 0.16);
        Quit();
    }
}

TEST_F(House, TheFirstRoomStaysPutWhenTheWindowChangesShape) {
    OpenHouse(*this, SavedState().Cat(CAT_TYPE::orange));
    ShotAtEachShape("first_room");
    Resize(1560, 720);
    WaitFrames(3);
    ScrollTo(*this, 5);
    // The scroll to 5 must have no effect: the first room keeps the camera at 0 in the wider
    // window too.
    EXPECT_NEAR(CameraX(), 0, 0.01);
}

TEST_F(House, AWiderWindowShowsNothingBeyondTheLastRoom) {
    OpenHouse(*this);
    ScrollTo(*this, -100);
    WaitSeconds(5);  // until the glide has ended
    Resize(1560, 720);
    WaitSeconds(1);
    // A view that widens around a fixed centre would reach left of -24, so the camera has to move
    // inwards after the resize, with no touch to prompt it.
    EXPECT_NEAR(View().min.x, -24, 0.01);
}

TEST_F(House, ASwipeGlidesOnAndComesToRest) {
    OpenHouse(*this);
    Swipe({500, 60}, {700, 60});
    const float released = CameraX();
    WaitSeconds(3);
    const float rested = CameraX();
    // The finger moved right, so the view travels left and its x falls. More than one unit of that
    // must come after the finger was lifted.
    EXPECT_LT(rested, released - 1);
    WaitSeconds(1);
    // Compared exactly, since a glide that only slows down would still change the value a little.
    EXPECT_EQ(CameraX(), rested);
}

TEST_F(House, ACatCanBeCarriedToAnotherRoom) {
    OpenHouse(*this);
    CarryCat(*this, CAT_TYPE::orange, {-15, -2});
    WaitSeconds(1);
    EXPECT_NEAR(Find(Cat(CAT_TYPE::orange)).world.x, -15, 1);
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::orange)));
}

TEST_F(House, ACatFarFromItsToyIsTakenThereInAWhiteCut) {
    // Area 2 is needed to carry the cat to x = 20, as the view of area 1 ends at 7.8.
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 2));
    CarryCat(*this, CAT_TYPE::orange, {20, -2.5f});
    WaitSeconds(2);
    const auto cat = Get<CatModel>(Cat(CAT_TYPE::orange));
    ContentSelectManager::Instance()->CatSelectToy(cat, TOY_TYPE::cushion);
    // The limit of one second is too short for a walk from x = 20, so the cat can arrive in time
    // only by the cut.
    WaitUntil("the cat is on the cushion", [&] { return cat->IsActiveToy; }, 1);
    EXPECT_TRUE(Sees(Toy(TOY_TYPE::cushion)));
    // Scrolling has to work again once the cut is over.
    ScrollTo(*this, 3);
    EXPECT_NEAR(CameraX(), 3, 0.2);
}

TEST_F(House, NoWalkableFloorNearbyLeavesACatWhereItIs) {
    OpenHouse(*this);
    // With no floor within 5 units of the point, the point itself comes back unchanged.
    EXPECT_EQ(ContentSelectTouchManager::Instance()->GetNavRandomPosition({0, 50}, 5), Vec2(0, 50));
}

TEST_F(House, LitterComesEveryThreeMinutesAndEachPiecePaysOnce) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 3));
    // 178 s is just short of the three minutes and the next 3 s pass them, which pins the interval
    // from both sides.
    WaitSeconds(178);
    EXPECT_EQ(Count(LITTER), 0);
    WaitSeconds(3);
    const int batch = Count(LITTER);
    ASSERT_TRUE(batch == 3 || batch == 4) << batch;

    BringIntoView(*this, LITTER.Nth(0));
    Shot("litter");
    // The press begins on the piece and ends 200 pixels away, which must not count as a tap.
    Drag(LITTER.Nth(0), PointOf(LITTER.Nth(0)) - Vec2(0, 200));
    EXPECT_EQ(Count(LITTER), batch) << "the finger was lifted beside it";
    Clean(LITTER.Nth(0));
    EXPECT_EQ(Coins(), 1);

    // The next batch begins with the piece that was just cleaned away.
    WaitUntil("the next batch", [&] { return Count(LITTER) >= batch; }, 180);
    WaitSeconds(1);
    // With a batch of 3, two old pieces are left at 0 and 1, so Nth(2) is the reused one. It has
    // to pay again, which makes 2 coins.
    Clean(LITTER.Nth(batch - 1));
    EXPECT_EQ(Coins(), 2);

    const int left = Count(LITTER);
    Quit();
    Launch(GameData::ContentSelectInsideScene);
    WaitForHouse(*this);
    // Litter left lying is kept over a restart, which neither clears it nor adds a batch.
    EXPECT_EQ(Count(LITTER), left);
}

TEST_F(House, ACleanedPieceHasPaidItsCoinEvenIfTheGameEndsAsTheCoinFlies) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 3));
    // Makes a batch at once instead of waiting three minutes for it.
    GarbageManager::Instance()->NewCreate();
    WaitSeconds(1);
    const int batch = Count(LITTER);
    ASSERT_GT(batch, 0);
    BringIntoView(*this, LITTER.Nth(0));
    Tap(LITTER.Nth(0));
    // There is no wait between tap and quit: both the coin and the removal must be stored by then,
    // or the piece could be paid twice or lost unpaid.
    Quit();
    Launch(GameData::ContentSelectInsideScene);
    WaitForHouse(*this);
    EXPECT_EQ(Count(LITTER), batch - 1);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(House, TheNewDaysLitterShowsOnlyWithTheSherbetCat) {
    OpenHouse(*this, SavedState().Cat(CAT_TYPE::orange));
    JumpClock(std::chrono::hours(24));
    Quit();
    OpenHouse(*this, SavedState().Cat(CAT_TYPE::orange));
    EXPECT_EQ(StoredLitter().size(), 15u);
    // The day's 15 pieces exist in the user data, but none is placed in the scene while sherbet is
    // missing.
    EXPECT_EQ(Count(LITTER), 0);
    Quit();
    OpenHouse(*this, SavedState().Cats({CAT_TYPE::orange, CAT_TYPE::sherbet}));
    EXPECT_EQ(Count(LITTER), 15);
}

TEST_F(House, TheCoinBoxPaysItsFirstRewardOnce) {
    OpenHouse(*this);
    EXPECT_FALSE(Sees("CoinGift"));
    ContentSelectInside::Current()->SetCoinBox(10);
    // The second call must not replace the reward that waits: the box pays 10, not 99 and not 109.
    ContentSelectInside::Current()->SetCoinBox(99);
    WaitSeconds(1);
    Shot("coin_box");
    // The place is kept because the box is gone after the first tap, and the second tap has to
    // land on the same spot.
    const Vec2 box = PointOf("CoinGift");
    Drag(box, box - Vec2(0, 200));
    EXPECT_EQ(Coins(), 0) << "the finger was lifted beside it";
    Tap(box);
    Tap(box);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Sees("CoinGift"));
    // The stored mark records that the first reward has been taken.
    EXPECT_EQ(StoredPrefs().at(DGameKeyBundle::CoinBoxkey), PrefValue(1));
}

TEST_F(House, TheDoorIsLockedUntilTheDoorCatGrowsUp) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 3).Cat(CAT_TYPE::blueberry, BABY_LEVEL));
    ScrollTo(*this, 40);
    Shot("locked");
    Tap("Door");
    Tap("Door");
    EXPECT_EQ(TimesHeard("contents_door_lock"), 2);
    // The second tap repeats the lock sound but not the spoken line.
    EXPECT_EQ(TimesHeard("narr_kitten_19"), 1);

    ScrollTo(*this, 0);
    // Blueberry starts as a baby, and these two wishes in this order make it grow up, which sets
    // off the unlocking.
    TapWish(*this, "bottle");
    TapWish(*this, "growup");
    WaitForSound("bgm_unlock");
    // The open door is already in the user data when the music starts, ahead of the run and the
    // unlocking that are played below.
    EXPECT_TRUE(UserControl::UserData().ContentSelectData.OutSideOpen);
    EXPECT_EQ(UserControl::UserData().ContentSelectData.ContentArea[HOUSE_WORLD], WHOLE_HOUSE_AREA);
    Back();
    EXPECT_FALSE(IsLoading()) << "the back key waits for the end of the scene";

    WaitForSound("contents_blueberry_run");
    WaitSeconds(0.5);
    Shot("running");
    WaitForSound("contents_door_unlock");
    EXPECT_NEAR(Find(Cat(CAT_TYPE::blueberry)).world.x, 37, 0.5);
    WaitSeconds(1.2);
    Shot("unlocking");
    WaitForSound("narr_kitten_21");
    WaitSeconds(1);
    Shot("opening");

    Quit();
    Launch(GameData::ContentSelectInsideScene);
    WaitForHouse(*this);
    // After a restart the door is no longer there, so the scene is not played again.
    EXPECT_EQ(Count("Door"), 0);
}

TEST_F(House, TheBackKeyLeadsToTheTitleButNotDuringTheArrival) {
    OpenHouse(*this);
    EXPECT_TRUE(Heard("bgm_contents_in_02"));
    // The start flow writes this key in its last step. Deleting it first turns it into a sign that
    // the flow has run to its end.
    Prefs::DeleteKey(DGameKeyBundle::CatListGuide);
    ComeBack();
    WaitForSound("bgm_contents_in");
    ASSERT_TRUE(IsLoading());
    // Pressed during loading, this must be ignored. Had it led to the title, the wait for the key
    // below would run out.
    Back();
    WaitUntil("the start flow's last step", [] { return Prefs::HasKey(DGameKeyBundle::CatListGuide); }, 65);
    Back();
    WaitForScene(GameData::HomeScene);
}

TEST_F(House, ComingBackFromAGameShowsWhereTheChildWasOrTheToyWon) {
    OpenHouse(*this);
    // Held by reference, so that SetType and the later check work on the manager's own record.
    SceneChangeData& record = ContentSelectManager::Instance()->SceneChangeData;
    ScrollTo(*this, -15);
    record.SetType(CAT_TYPE::none, TOY_TYPE::none, SCENE_TYPE::game);
    ComeBack();
    WaitForHouse(*this);
    EXPECT_NEAR(CameraX(), -15, 0.2);
    // The arrival uses the record up, which is why it is filled in again before the second return.
    EXPECT_EQ(record.SceneType, SCENE_TYPE::none);

    record.SetType(CAT_TYPE::none, TOY_TYPE::none, SCENE_TYPE::game);
    GameScene::GameInfoData().GameCompleted = true;
    // The toy is named by its id from the toy data, and the view must open on that toy instead of
    // the old place at -15.
    GameScene::GameInfoData().RewardBoxIndex = GameData::Instance()->GetDBToyData(TOY_TYPE::combine).id;
    ComeBack();
    WaitForHouse(*this);
    EXPECT_NEAR(CameraX(), Find(Toy(TOY_TYPE::combine)).world.x, 0.01);
}

TEST_F(House, TheFirstPhotoLeavesOnlyTheAlbumToPress) {
    // Without this key the album counts as not yet introduced, so the saved picture brings up the
    // mask.
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio).Without(DGameKeyBundle::SketchbookFirst));
    ScrollTo(*this, -16);
    ContentSelectManager::Instance()->SceneChangeData.SetType(CAT_TYPE::orange, TOY_TYPE::studio, SCENE_TYPE::toy);
    Core::GameData::SaveNewImage() = true;
    ComeBack();
    WaitForHouse(*this);
    WaitForSound("contents_album_alarm");
    ShotAtEachShape("album_mask");
    EXPECT_TRUE(Sees("AlbumMask"));
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::orange)));
    EXPECT_TRUE(GameData::FirstSketchbookSave());
    ScrollTo(*this, 0);
    // The mask swallows the drag, so the camera stays where the child had left it.
    EXPECT_NEAR(CameraX(), -16, 0.2);
}

TEST_F(House, ACloseUpFreezesTheWorldAndGivesItBack) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 2));
    const auto cat = Get<CatModel>(Cat(CAT_TYPE::orange));
    ContentSelectInside::Current()->KitchenIn(cat, {});
    WaitSeconds(1);
    ScrollTo(*this, 20);
    // The scroll to 20 is ignored in the close-up: the camera stays at 22.83, with a view 4 units
    // high.
    EXPECT_NEAR(CameraX(), 22.83, 0.01);
    EXPECT_NEAR(View().Height(), 4, 0.01);

    ContentSelectInside::Current()->KitchenOut(cat);
    WaitSeconds(1);
    ScrollTo(*this, 15);
    EXPECT_NEAR(CameraX(), 15, 0.2);
    // The upper edge back at 3.6 shows that the zoom was undone as well as the lock on scrolling.
    EXPECT_NEAR(View().max.y, 3.6, 0.01);
}

TEST_F(House, EveryDecorationAnswersATap) {
    OpenHouse(*this, SavedState().Cat(CAT_TYPE::orange).Area(0, WHOLE_HOUSE_AREA));
    auto decorations = FindAll(With("DecoItem"));
    std::ranges::copy(FindAll(With("DecoItemToggle")), std::back_inserter(decorations));
    // Sorted from left to right, so that the view crosses the house once and does not jump back
    // and forth.
    std::ranges::sort(decorations, {}, [](const auto& decoration) { return decoration.world.x; });
    // Without this check the loop would pass over an empty list and test nothing.
    ASSERT_FALSE(decorations.empty());
    for (const auto& decoration : decorations) {
        ScrollTo(*this, decoration.world.x);
        Tap(decoration.object);
        // Looked up again, as the entry in the list holds what was true before the tap.
        EXPECT_EQ(Find(decoration.object).animation, "touch") << decoration.path;
        WaitSeconds(0.6);
        Shot(decoration.object->Name());
    }
}

TEST_F(House, ASwitchWaitsForItsSoundAndTheCurtainsAlternate) {
    OpenHouse(*this);
    Tap("Lamp");
    // This tap falls within the first one's sound and is dropped. Otherwise the lamp would be back
    // at idle, as it is after the tap that follows the 3 s.
    Tap("Lamp");
    EXPECT_EQ(Find("Lamp").animation, "touch");
    Tap("curtain");
    WaitSeconds(3);
    EXPECT_EQ(Find("curtain").animation, "idle_02");
    Tap("Lamp");
    Tap("curtain");
    EXPECT_EQ(Find("Lamp").animation, "idle");
    EXPECT_EQ(Find("curtain").animation, "idle_01");
}

// The back key fades to the title over a second, and then the house is taken down. A cat carried all the while is let
// go over a door toy in the fade, in the last frame that it boards, and in the first that finds no house.
TEST_F(House, ACatLetGoOnADoorToyWhileTheHouseIsLeftLeadsNowhere) {
    for (const TOY_TYPE door : {TOY_TYPE::dressroom, TOY_TYPE::studio}) {
        for (const int framesAfterBack : {10, 45, 52, 53}) {
            SCOPED_TRACE(fmt::format("{} {}", door, framesAfterBack));
            OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio));
            const Vec2 seat = FreeSeat(*this, door);
            CarryCat(*this, CAT_TYPE::strawberry, seat + Vec2{2, -1.5f});
            WaitSeconds(1);
            PickUpCat(*this, CAT_TYPE::strawberry);
            // Worked out while the house still stands, since its camera may be gone by the time
            // the finger moves.
            const Vec2 seatOnScreen = drive::WorldToScreen(seat);
            Back();
            // The frames count from the back key, and the slide adds its 0.1 s before the cat is
            // let go.
            WaitFrames(framesAfterBack);
            Slide(seatOnScreen, 0.1);
            Up();
            WaitForScene(GameData::HomeScene);
            // A door toy would open another scene, so the title has to last for 5 s more.
            WaitSeconds(5);
            EXPECT_EQ(Scene(), GameData::HomeScene);
            Quit();
        }
    }
}

// A wish for a toy far away is granted when its balloon has closed, with a white cut to the toy. The back key in
// between leaves the wish unanswered: the cut would clear the white of the way to the title.
TEST_F(House, AWishGrantedAfterTheBackKeyLeavesTheWayToTheTitleWhite) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, 2));
    CarryCat(*this, CAT_TYPE::strawberry, {20, -2.5f});
    WaitSeconds(2);
    Get<CatModel>(Cat(CAT_TYPE::strawberry))->CatModelPlayController()->ShowBallon(TOY_TYPE::dressroom);
    TapWish(*this, "dressroom");
    Back();
    const auto veil = DScreenEffectManager::Instance()->GetFade()->GetComponent<Image>();
    for (float whitest = 0; Scene() != GameData::HomeScene; WaitFrames(1)) {
        // The white may dip by 0.01 at most below its peak so far. After 0.60 a frame at 0.595
        // passes and one at 0.55 fails.
        ASSERT_GE(veil->color.a, whitest - 0.01f) << "the house showed through the white";
        whitest = std::max(whitest, veil->color.a);
    }
}

// The cut's steps are the cat's own, and end with it wherever the house is taken down.
TEST_F(House, ACatTakenToAFarToyAsTheHouseGoesDoesNotOutliveIt) {
    for (const int framesAfterBack : {48, 50, 51, 57}) {
        SCOPED_TRACE(framesAfterBack);
        OpenHouse(*this, SavedState::AfterTutorial().Area(0, 2));
        CarryCat(*this, CAT_TYPE::strawberry, {20, -2.5f});
        WaitSeconds(2);
        // Fetched before the back key, because the house may be gone after the frames below.
        const auto cat = Get<CatModel>(Cat(CAT_TYPE::strawberry));
        Back();
        WaitFrames(framesAfterBack);
        ContentSelectManager::Instance()->CatSelectToy(cat, TOY_TYPE::dressroom);
        WaitForScene(GameData::HomeScene);
        // The steps of a cut that lived on would run in these 3 s, at the title, where the house
        // they belong to is gone.
        WaitSeconds(3);
        Quit();
    }
}
