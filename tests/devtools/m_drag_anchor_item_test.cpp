/*
 * Checks how a floating button tells a tap from a drag and where it rests afterwards. The fixture
 * builds it with a hidden area and counts clicks, and the tests press, slide and lift.
 */
#include "devtools/test_menu/m_drag_anchor_item.h"

#include "engine/ui/ui_test.h"

using namespace engine;
using namespace Zelva;

namespace {

class FloatingButtonTest : public UiTest {
protected:
    FloatingButtonTest() {
        BuildCanvas(R"({name: Floating, components: {Image: {size: 100}, MDragAnchorItem: {interactiveArea: Area}},
                        children: [{name: Area, active: false}]})");
        _item = Get<MDragAnchorItem>("Floating");
        _item->onClick.Add(_item, [this] { ++_clicks; });
    }

    Ref<MDragAnchorItem> _item;
    int _clicks = 0;
};

struct Move {
    Vec2 by;
    bool drags;
};

// The button counts 8 pixels along either axis, which is less than the event system's own distance of 10.
TEST_F(FloatingButtonTest, EightPixelsAlongEitherAxisMakeADragAndLessIsATap) {
    // {7, 7} is nearly 9.9 pixels long and still a tap, as neither axis reaches 8.
    for (const Move& move : {Move{{7, 0}, false}, Move{{0, -7}, false}, Move{{7, 7}, false}, Move{{8, 0}, true},
                             Move{{0, -8}, true}, Move{{-8, 3}, true}}) {
        SCOPED_TRACE(testing::Message() << move.by.x << ", " << move.by.y);
        _clicks = 0;
        Press(Get("Floating")->ScreenCenter());
        Slide(move.by);
        EXPECT_EQ(_item->state == MDragAnchorItem::STATE::DRAG, move.drags);
        EXPECT_EQ(_item->interactiveArea->IsActive(), move.drags);
        Lift();
        EXPECT_EQ(_clicks, move.drags ? 0 : 1);
        EXPECT_FALSE(_item->interactiveArea->IsActive());
        // Lets a snap finish before the next press.
        RunSeconds(1);
    }
}

TEST_F(FloatingButtonTest, ADraggedButtonSnapsToTheNearerCorner) {
    Press(MIDDLE);
    Slide({300, 0}, 3);
    EXPECT_TRUE(Near(Get("Floating")->ScreenCenter(), MIDDLE + Vec2(300, 0)));
    Slide({0, 100});
    Lift();
    RunSeconds(1);
    // The button is 100 wide, so at rest its centre lies 50 from both edges of a 1280 by 720
    // screen.
    EXPECT_TRUE(Near(Get("Floating")->ScreenCenter(), {1230, 670}));
    EXPECT_EQ(_clicks, 0);
}

}  // namespace
