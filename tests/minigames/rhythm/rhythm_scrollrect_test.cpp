/*
 * Scrolls a looping list of three items towards its ends and reads which item has become the first
 * child of the row.
 */
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

using namespace engine;

namespace {

using RhythmScrollrectTest = UiTest;

TEST_F(RhythmScrollrectTest, TheFarthestItemComesRoundNearEitherEnd) {
    BuildCanvas(R"({name: Item, active: false, components: {Text: {}}},
      {name: List, components: {ScrollRect: {size: 400, horizontal: true},
                                RhythmScrollrect: {content: Row, itemPrefab: Item, itemCount: 3}},
       children: [{name: Row, components: {RectTransform: {size: [1400, 400]}}}]})");
    const auto firstItemAt = [this](float position) {
        Get<ScrollRect>("List")->SetHorizontalNormalizedPosition(position);
        RunFrames();
        return Get("List/Row")->Object()->Child(0)->GetComponent<Text>()->text;
    };
    // The steps build on one another: near the right end the first item moves to the back, 0.2
    // changes nothing, and near the left end the last item returns to the front.
    EXPECT_EQ(firstItemAt(0.8f), "Item 1");
    EXPECT_EQ(firstItemAt(0.95f), "Item 2");
    EXPECT_EQ(firstItemAt(1), "Item 3");
    EXPECT_EQ(firstItemAt(0.2f), "Item 3");
    EXPECT_EQ(firstItemAt(0.05f), "Item 2");
}

}  // namespace
