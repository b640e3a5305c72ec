#include "data/game_data.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/input/user_input.h"
#include "journeys/journey.h"
#include "journeys/showcase_steps.h"
#include "journeys/touch_steps.h"
#include "toys/toy_item.h"
#include "world/cats/cat_egg_model.h"
#include "world/cats/cat_model.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/touch/touch_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

constexpr int COINS = 100;
constexpr float SWIPE = 320;  // pixels

class WorldTouch : public Journey {
protected:
    static int Price(TOY_TYPE type) { return GameData::Instance()->GetDBToyData(type).cost; }
    static Vec2 WorldUnder(Vec2 screen) {
        return Camera::Main()->ScreenToWorldPoint({screen.x, static_cast<float>(Screen::Height()) - screen.y});
    }
    bool IsOwned(TOY_TYPE type) { return static_cast<bool>(Get<ToyItem>(Toy(type))->toyData); }

    /// Puts the finger down on the thing, clear of the cats, and drags the view by a quarter of the screen. The view
    /// follows the finger, so that the finger is over the thing again when it lifts.
    void SwipeTheViewFrom(const Selector& thing, float height) {
        BringIntoView(*this, thing);
        const auto object = Find(thing).object;
        const auto area = object->GetComponent<Collider>();
        const Vec2 point = object->Position() + Vec2(0, height);
        WaitUntil("nothing stands in front of it", [&] {
            const auto cats = Physics::OverlapPointAll(point, LayerMask::Of({TouchManager::LAYER_TARGET_A}));
            return area->IsEnabled() && std::ranges::all_of(cats, [&](auto cat) { return cat->Object() == object; });
        });
        const float cameraBefore = CameraX();
        const Vec2 start = drive::WorldToScreen(point);
        Down(start);
        Slide(start - Vec2(SWIPE, 0), 0.3);
        WaitSeconds(1.5);
        ASSERT_GT(CameraX() - cameraBefore, 2) << "the view follows the finger";
        ASSERT_TRUE(area->OverlapPoint(WorldUnder(start - Vec2(SWIPE, 0)))) << "the finger lifts over it";
        Up();
        WaitSeconds(2);
    }
};

TEST_F(WorldTouch, TapsOnAToyForSaleWhileTheGardenLoadsBuyNothing) {
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen().Coins(COINS));
    Resize(2000, 500);  // the loading screen leaves the seesaw uncovered
    BringIntoView(*this, Toy(TOY_TYPE::balloon));
    TapWhenShown(Toy(TOY_TYPE::balloon));
    WaitUntil("the balloon sets off", [&] { return IsLoading(); });
    int taps = 0;
    while (IsLoading()) {
        if (!Sees(Toy(TOY_TYPE::seasaw))) {
            WaitFrames(1);
        } else if (taps++ % 2 == 0) {
            Tap(Toy(TOY_TYPE::seasaw));
        } else {
            Down(PointOf(Toy(TOY_TYPE::seasaw)));  // and lifts only once the garden stands
            WaitUntil("the garden has loaded", [&] { return !IsLoading(); });
            WaitFrames(3);
            Up();
        }
    }
    ASSERT_GT(taps, 1);
    WaitForGarden(*this);
    EXPECT_EQ(Coins(), COINS);
    EXPECT_FALSE(IsOwned(TOY_TYPE::seasaw));

    TapWhenShown(Toy(TOY_TYPE::seasaw));
    WaitForSound("contents_giftbox_open");
    WaitSeconds(1);
    EXPECT_EQ(Coins(), COINS - Price(TOY_TYPE::seasaw));
    EXPECT_TRUE(Get<ToyItem>(Toy(TOY_TYPE::seasaw))->pivot->IsActive()) << "out of its box";
}

TEST_F(WorldTouch, ASwipeThatStartsOnAToyOnlyMovesTheView) {
    struct Swiped {
        TOY_TYPE toy;
        float height;        // above the toy's foot, where the finger goes down
        const char* answer;  // what a tap would have started
    };
    const Swiped cases[] = {
        {TOY_TYPE::ballmachine, 1.7f, "contents_purchase"},
        {TOY_TYPE::showcase, 3, "hidden_zoom"},
        {TOY_TYPE::ballpool, 1, "contents_purchase"},
        {TOY_TYPE::sandbag, 1, "contents_giftbox_open"},
    };
    const SavedState state = SavedState::EverythingOwned()
                                 .Figures(0)
                                 .Coins(COINS)
                                 .WithoutToy(TOY_TYPE::ballpool)
                                 .BoxedToy(TOY_TYPE::sandbag);
    for (const Swiped& swiped : cases) {
        SCOPED_TRACE(ToString(swiped.toy));
        OpenHouse(*this, state);
        SwipeTheViewFrom(Toy(swiped.toy), swiped.height);
        EXPECT_FALSE(Heard(swiped.answer));
        EXPECT_EQ(Coins(), COINS);
        EXPECT_TRUE(showcase_steps::Figures().empty());
        EXPECT_FALSE(IsOwned(TOY_TYPE::ballpool));
        EXPECT_FALSE(Get<ToyItem>(Toy(TOY_TYPE::sandbag))->IsOpen());
        Quit();
    }
}

TEST_F(WorldTouch, ASwipeThatStartsOnAnEggCracksNothing) {
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::sandbag).Egg(CAT_TYPE::cheese, std::chrono::hours(24)));
    SwipeTheViewFrom(Cat(CAT_TYPE::cheese), 0.85f);
    EXPECT_FALSE(Heard("contents_egg_touch_01"));
    EXPECT_EQ(Get<CatModel>(Cat(CAT_TYPE::cheese))->catData->crackCount, 0);
}

// The ball stands before the foot of the ball machine: a tap where the ball is drawn over the machine is the ball's,
// and the machine behind it takes no coins.
TEST_F(WorldTouch, ATapOnTheBallWhereItCoversTheBallMachineIsTheBallsAndBuysNothing) {
    OpenHouse(*this, SavedState::EverythingOwned().Coins(COINS));
    BringIntoView(*this, Toy(TOY_TYPE::ball));
    WaitFor("Toy_ballmachine/Pivot/CoinTag");  // its price shows over it, in a picture of a higher order
    const auto ball = Find(Toy(TOY_TYPE::ball)).object;
    const auto machine = Find(Toy(TOY_TYPE::ballmachine)).object;
    const Vec2 over = touch_steps::Middle(
        *this, touch_steps::Hidden(*this, touch_steps::PicturesOf(*ball), touch_steps::PicturesOf(*machine)));
    Down(over);
    WaitFrames(1);
    EXPECT_TRUE(ball->GetComponent<Zelva::UserInput>()->IsClicked);
    Up();
    WaitSeconds(2);
    EXPECT_FALSE(SawEvent("coin_use_showcase_ballmachine"));
    EXPECT_EQ(Coins(), COINS);
}

TEST_F(WorldTouch, ATapOnACatInFrontOfAToyForSaleLiftsOnlyTheCat) {
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::sandbag).Coins(COINS));
    const auto box = Get<Collider>(Toy(TOY_TYPE::ballpool));
    const Vec2 toy = Find(Toy(TOY_TYPE::ballpool)).world;
    CarryCat(*this, CAT_TYPE::orange, toy + Vec2(0, -0.4f));
    ForgetHistory();  // a cat put down in front of it runs aside: the child taps it as it lands
    const Vec2 head = Get<Collider>(Cat(CAT_TYPE::orange))->Bounds().Center() + Vec2(0, 0.5f);
    ASSERT_TRUE(box->OverlapPoint(head));
    Tap(drive::WorldToScreen(head));
    WaitSeconds(2);
    EXPECT_TRUE(Heard(fmt::format("contents_{}_select", GetStringCatSoundkey(CAT_TYPE::orange)))) << "lifted";
    EXPECT_EQ(Coins(), COINS);
    EXPECT_FALSE(IsOwned(TOY_TYPE::ballpool));
}

}  // namespace

namespace {

constexpr int TAPS = 3;

class Covered : public WorldTouch {
protected:
    /// Taps there once a second, and counts the taps until `done` holds; 0 when it never does.
    int TapsUntil(Vec2 screen, const std::function<bool()>& done, int most = TAPS) {
        for (int tap = 1; tap <= most; ++tap) {
            Tap(screen);
            WaitSeconds(1);
            if (done()) return tap;
        }
        return 0;
    }

    /// A point of the screen where these cats are seen in front of the thing's picture.
    Vec2 WhereCovered(std::initializer_list<CAT_TYPE> cats, const Selector& thing) {
        std::vector<Ref<Renderer>> front;
        for (const CAT_TYPE type : cats) front.push_back(Get<CatModel>(Cat(type))->Skeleton());
        return touch_steps::Middle(*this,
                                   touch_steps::Hidden(*this, front, touch_steps::PicturesOf(*Find(thing).object)));
    }

    static std::string Lifted(CAT_TYPE type) { return fmt::format("contents_{}_select", GetStringCatSoundkey(type)); }
};

// A small child taps again where it tapped: a cat that a tap lifted and set back lets the next tap through.
TEST_F(Covered, AToyForSaleUnderACatIsBoughtByTheSecondTapAndNeverByTheFirst) {
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::sandbag).Coins(COINS));
    CarryCat(*this, CAT_TYPE::orange, Find(Selector("Gift*").Under("Toy_ballpool")).world + Vec2(0, -0.6f));
    WaitSeconds(1);
    const Vec2 point = WhereCovered({CAT_TYPE::orange}, Toy(TOY_TYPE::ballpool));

    ForgetHistory();
    Tap(point);
    WaitSeconds(1);
    EXPECT_TRUE(Heard(Lifted(CAT_TYPE::orange)));
    EXPECT_EQ(Coins(), COINS) << "nothing is bought by a touch that lifted a cat";
    EXPECT_EQ(TapsUntil(point, [&] { return IsOwned(TOY_TYPE::ballpool); }, TAPS - 1), 1);
    EXPECT_EQ(Coins(), COINS - Price(TOY_TYPE::ballpool));
}

// Cats put down in front of an egg step aside, so that a child tapping where it saw the egg hatches it.
TEST_F(Covered, AnEggBehindTwoCatsHatchesWithinThreeTaps) {
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::sandbag).Egg(CAT_TYPE::cheese, std::chrono::hours(24)));
    const auto egg = Get<CatModel>(Cat(CAT_TYPE::cheese));
    const Vec2 foot = egg->Object()->Position();
    CarryCat(*this, CAT_TYPE::orange, foot + Vec2(0.15f, -0.3f));
    CarryCat(*this, CAT_TYPE::sherbet, foot + Vec2(-0.15f, -0.15f));
    const Vec2 point = WhereCovered({CAT_TYPE::orange, CAT_TYPE::sherbet}, Cat(CAT_TYPE::cheese));
    WaitSeconds(1);

    ForgetHistory();
    EXPECT_EQ(TapsUntil(
                  point, [&] { return egg->catData->level > EGG_LEVEL; }, TAPS),
              TAPS)
        << "every tap reaches the egg";
    EXPECT_FALSE(Heard(Lifted(CAT_TYPE::orange)) || Heard(Lifted(CAT_TYPE::sherbet))) << "no tap lifts a cat";
}

}  // namespace
