/*
 * Sends finger and key input through the engine and records which objects answer, in order. Thing
 * and Button build targets whose callbacks append to the shared list, and Stroke plays a whole
 * touch in world coordinates. Tests then compare the list, or the object's final position and
 * scale. The camera is built in the constructor because Stroke converts points through the main
 * camera.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/input/user_input.h"
#include "support/engine_test.h"

namespace {

using namespace Zelva;
using testing::ElementsAre;

class TouchTest : public EngineTest {
protected:
    TouchTest() { Build("{use: Prefabs/MainCamera}"); }

    /// Touches the first world point, passes through the others and lifts at the last.
    void Stroke(std::initializer_list<Vec2> points) {
        const auto screen = [](Vec2 world) { return Camera::Main()->WorldToScreenPoint(world); };
        InputFeed::FingerDown(screen(*points.begin()));
        // The first point is visited again, which moves the finger by nothing but gives the press
        // its own two frames before the real movement.
        for (const Vec2& point : points) {
            InputFeed::FingerMove(screen(point));
            RunFrames(2);
        }
        InputFeed::FingerUp(screen(*std::rbegin(points)));
        RunFrames(2);
    }

    Ref<UserInput> Thing(const std::string& name, int order, std::string_view settings) {
        // Doubled braces stand for literal ones in the format string; the innermost three are a
        // literal pair around the placeholder for the settings.
        const auto input =
            Build(fmt::format("{{components: {{Sprite: {{order: {}}}, CircleCollider: , UserInput: {{{}}}}}}}", order,
                              settings))
                ->GetComponent<UserInput>();
        // IsEnter is read at the moment of release, so a finger lifted outside the object is
        // recorded as left and not as tapped.
        input->onRelease.Add(input, [=, this] { happened.push_back(name + (input->IsEnter ? " tapped" : " left")); });
        return input;
    }

    Ref<CustomUIButton> Button(const std::string& name) {
        const auto button = Build(
                                "{use: Prefabs/SceneCanvas, children: [{components: {Image: {size: 100}, "
                                "CustomUIButton: , BackKey: }}]}")
                                ->GetComponentInChildren<CustomUIButton>();
        button->onComplete.Add(button, [=, this] { happened.push_back(name); });
        RunFrames();
        return button;
    }

    std::vector<std::string> happened;
};

TEST_F(TouchTest, APressGoesToTheTopmostWillingObjectAndNeverThroughTheUI) {
    Thing("low", 1, "useClick: true");
    const auto high = Thing("high", 2, "useClick: true");
    // On top of the others but without useClick, so it must let the press through to the object
    // below.
    Thing("deaf", 3, "");
    Stroke({{0, 0}});
    Stroke({{0, 0}, {2, 0}});
    high->SetInteractable(false);
    Stroke({{0, 0}});
    Button("button");
    Stroke({{0, 0}});
    EXPECT_THAT(happened, ElementsAre("high tapped", "high left", "low tapped", "button"));
}

// As they are drawn: a sorting group's order counts, not that of the pictures inside it, and of the same order the one
// lower on the screen is in front, wherever it was added and however it moved.
TEST_F(TouchTest, ThePressGoesToTheOneDrawnInFront) {
    const auto first = Thing("first", 1, "useClick: true");
    first->Object()->SetPosition({0, 0.3f});
    const auto second = Thing("second", 1, "useClick: true");
    // The touched point is 0.2 from the first centre and 0.1 from the second. After the move
    // below, the first is the lower one and takes the press.
    Stroke({{0, 0.1f}});
    first->Object()->SetPosition({0, -0.3f});
    Stroke({{0, 0.1f}});
    second->Object()->AddComponent<SortingGroup>()->sortingOrder = 2;
    Stroke({{0, 0.1f}});
    EXPECT_THAT(happened, ElementsAre("second tapped", "first tapped", "second tapped"));
}

TEST_F(TouchTest, ADragKeepsItsGripObeysTheLocksAndStopsWithTheCollidersEdgeAtTheScreens) {
    const auto object = Thing("ball", 0, "useDrag: true, allowDown: false")->Object();
    // The finger grips the ball 0.2 right of its centre and keeps that distance, so the centre
    // ends at x = 2. The downward unit is refused by allowDown.
    Stroke({{0.2f, 0}, {2.2f, -1}});
    EXPECT_LT(Distance(object->Position(), {2, 0}), 0.01f);
    // The view reaches 6.4 by 3.6 from the middle. The collider's half unit must stay inside, so
    // the centre stops at 5.9 and 3.1 although the finger goes on.
    Stroke({{2, 0}, {6.39f, 3.59f}});
    EXPECT_LT(Distance(object->Position(), {5.9f, 3.1f}), 0.01f);
}

TEST_F(TouchTest, AButtonCompletesOnAReleaseOverItAndOnlyOnceASecond) {
    Button("done");
    Stroke({{0, 0}});
    // Follows the first tap at once, within the second in which another completion is refused.
    Stroke({{0, 0}});
    EXPECT_EQ(happened.size(), 1u);
    // Lets the pause run out, so that the next stroke can fail only because it is released away
    // from the button.
    RunSeconds(1);
    Stroke({{0, 0}, {3, 0}});
    EXPECT_EQ(happened.size(), 1u);
    RunSeconds(1);
    // Leaving the button in between does no harm; what counts is where the finger lifts.
    Stroke({{0, 0}, {3, 0}, {0, 0}});
    EXPECT_EQ(happened.size(), 2u);
}

TEST_F(TouchTest, AButtonShrinksAboutItsMiddleWhereverItsPivotIs) {
    // With the pivot in the corner, scaling alone would pull the middle towards that corner, so
    // the button has to make up for it.
    const auto button = Build("{components: {Image: {size: 100, pivot: topLeft}, CustomUIButton: }}");
    const auto rect = button->GetComponent<RectTransform>();
    const Vec2 middle = rect->WorldRect().Center();
    button->GetComponent<CustomUIButton>()->OnPointerDown({});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.8f);
    EXPECT_LT(Distance(rect->WorldRect().Center(), middle), 0.01f);
}

TEST_F(TouchTest, OneReleaseOfTheBackKeyCompletesOneButtonEvenIfThatRemovesItself) {
    const auto top = Button("top");
    Button("below");
    // Switching it off and on makes it the latest to be enabled, which puts it ahead of the button
    // built after it.
    top->Object()->SetActive(false);
    top->Object()->SetActive(true);
    // The button below becomes the foremost during the very release that completed this one, and
    // must still wait for the next release.
    top->onComplete.Add(top, [top] { top->Object()->SetActive(false); });
    for (const size_t expected : {1, 2}) {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(3);
        EXPECT_EQ(happened.size(), expected);
    }
    EXPECT_THAT(happened, ElementsAre("top", "below"));
}

}  // namespace
