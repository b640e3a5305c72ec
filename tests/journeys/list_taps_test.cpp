#include "engine/skeleton/skeleton_animation.h"
#include "journeys/dress_steps.h"
#include "journeys/journey.h"

using namespace Tuvani::Velvetpaw;
using namespace dress_steps;
using namespace world_steps;
using enum CAT_CUSTOMIZE;

namespace {

// A small child's finger slides while it taps, in the lists and popups as much as in the world, where a tap may slide
// a quarter of a unit: 25 pixels of a 1280 x 720 screen.

class ListTaps : public Journey {
protected:
    /// Puts the finger down on the thing, slides it by so many pixels and lifts it there.
    void SlidingTap(const Selector& thing, Vec2 slide) {
        const Vec2 start = PointOf(thing);
        Down(start);
        Slide(start + slide, 0.2);
        Up();
    }

    std::string WornHair() {
        return std::string(Get<SkeletonAnimation>("Boutique/Cat")->FindSlot("hair").Attachment());
    }
};

TEST_F(ListTaps, AGameCardTakesATapThatSlides) {
    OpenHouse(*this);
    TapWhenShown("GameButton");
    WaitFor(With("GameListPopupUI"));
    WaitSeconds(1.1);

    // All the cards show, so that even a long slide that ends on the card is a tap.
    int refusals = 0;
    for (const Vec2& slide : {Vec2(0, 15), Vec2(0, -24), Vec2(24, 0), Vec2(-15, 15), Vec2(0, 60), Vec2(-60, 0)}) {
        SCOPED_TRACE(testing::Message() << "slid " << slide.x << ", " << slide.y);
        SlidingTap("Game_food", slide);
        WaitSeconds(1.1);
        EXPECT_EQ(TimesHeard("contents_game_lock"), ++refusals) << "the locked game refuses";
    }
    TapWhenShown("Close");
    WaitUntilGone(With("GameListPopupUI"));
}

TEST_F(ListTaps, TheDressRoomsShelfTakesATapThatSlidesAndScrollsOnlyForADrag) {
    OpenHouse(*this, SavedState::AfterTutorial().Coins(500));
    EnterDressRoom(*this, CAT_TYPE::orange);

    // The tabs do not scroll: a long slide on one still opens it.
    SlidingTap(Category(eye), {0, 60});
    WaitForShop(*this);
    EXPECT_TRUE(Sees(Item(eye, 0)));
    SlidingTap(Category(hair), {40, 0});
    WaitForShop(*this);
    ASSERT_TRUE(Sees(Item(hair, 0)));

    // The shelf scrolls, yet a tap that slides less far than in the world tries the item on.
    for (const auto& [index, slide] :
         {std::pair{0, Vec2(0, 15)}, {1, Vec2(0, -24)}, {2, Vec2(24, 0)}, {3, Vec2(-17, 17)}}) {
        SCOPED_TRACE(testing::Message() << "slid " << slide.x << ", " << slide.y);
        SlidingTap(Item(hair, index), slide);
        WaitForShop(*this);
        WaitSeconds(0.5);
        EXPECT_EQ(WornHair(), fmt::format("hair_{}", index));
    }

    // A drag past that scrolls the shelf and tries nothing on.
    const float before = Find(Item(hair, 0)).screen.y;
    const Vec2 start = PointOf(Item(hair, 4));
    Drag(start, start - Vec2(0, 150));
    WaitSeconds(1.5);
    EXPECT_LT(Find(Item(hair, 0)).screen.y, before - 80) << "the shelf has scrolled";
    EXPECT_EQ(WornHair(), "hair_3");

    // On a larger screen the finger may slide further, as in the world: 37.5 pixels at 1920 x 1080.
    Resize(1920, 1080);
    WaitSeconds(1);
    SlidingTap(Item(hair, 5), {0, 36});
    WaitForShop(*this);
    WaitSeconds(0.5);
    EXPECT_EQ(WornHair(), "hair_5");
}

}  // namespace
