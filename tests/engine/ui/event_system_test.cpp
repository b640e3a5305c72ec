/*
 * Sends finger input through the event system and checks which object is hit, which handlers are
 * called and in what order. Logging components collect the events as words, and the tests compare
 * that log with an expected string. The scroll view tests also compare content positions, since a
 * gesture may end as a click on a button or as a drag of the list around it.
 */
#include "engine/ui/event_system.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test.h"

using namespace engine;

namespace {

struct PointerLog : Component,
                    IPointerEnterHandler,
                    IPointerExitHandler,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler {
    void OnPointerEnter(const PointerEventData&) override { log += "enter "; }
    void OnPointerExit(const PointerEventData&) override { log += "exit "; }
    void OnPointerDown(const PointerEventData&) override { log += "down "; }
    void OnPointerUp(const PointerEventData&) override { log += "up "; }
    void OnPointerClick(const PointerEventData&) override { log += "click "; }
    // Emptying the log as it is read lets each check see just the events since the last one.
    std::string Take() { return std::exchange(log, ""); }
    std::string log;
};
REGISTER_COMPONENT(PointerLog);

struct DragLog : PointerLog, IDragHandler {
    void OnBeginDrag(const PointerEventData&) override { log += "begin "; }
    void OnDrag(const PointerEventData&) override { log += "drag "; }
    void OnEndDrag(const PointerEventData&) override { log += "end "; }
    // An empty value leaves the distance to the event system's default.
    std::optional<float> DragThreshold() const override { return threshold; }
    std::optional<float> threshold;
};
REGISTER_COMPONENT(DragLog);

class UiEventTest : public UiTest {
protected:
    static std::string NameAt(Vec2 point) {
        const Ref<SceneObject> hit = EventSystem::Raycast(point);
        return hit ? hit->Name() : "";
    }

    // A vertical list holds a horizontal one. The outer content is 1400 high in a view of 400 and
    // the inner one 900 wide, so both have room to scroll, and both start at position 0.
    void BuildScrollView() {
        BuildCanvas(R"({name: S, components: {ScrollRect: {size: 400, vertical: true}}, children: [
          {name: C, components: {RectTransform: {anchor: top, pivot: top, size: [400, 1400]}}, children: [
            {name: Row, components: {ScrollRect: {anchor: top, pivot: top, size: 400, horizontal: true}}, children: [
              {name: B, components: {Image: {anchor: left, pivot: left, size: [900, 400]}, PointerLog: {}}}]}]}]})");
    }
};

TEST_F(UiEventTest, EventsComeInOrderAndBubbleToTheHandler) {
    // A has no picture of its own: the ray hits its child, and the events climb to the nearest
    // object that handles them.
    BuildCanvas("{name: A, components: {PointerLog: {}}, children: [{components: {Image: {size: 100}}}]}");
    Tap(MIDDLE);
    EXPECT_EQ(Get<PointerLog>("A")->Take(), "enter down up click exit ");

    Press(MIDDLE);
    // This leaves the picture, which reaches 50 from the middle. The release still goes to the
    // handler that took the press, but without a click.
    Slide({200, 0});
    Lift();
    EXPECT_EQ(Get<PointerLog>("A")->Take(), "enter down exit up ");
}

TEST_F(UiEventTest, ThePointerIsOverAButtonThatItsOwnClickHides) {
    BuildCanvas("{name: A, components: {Image: {size: 100}, Button: {}}}");
    Get<Button>("A")->onClick.Add(_canvas, [this] { _canvas->SetActive(false); });
    Press(MIDDLE);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    InputFeed::FingerUp(MIDDLE);
    RunFrames();
    EXPECT_FALSE(_canvas->IsActive());
    // The click hid the canvas in this very frame, yet the pointer still counts as over the UI.
    // Game code asking in the same frame thus does not take the tap for one on the world.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    RunFrames();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(UiEventTest, AWorldColliderTakesDragsUnlessTheUiCoversIt) {
    const auto wheel = Build("{components: {BoxCollider: {size: 3}, DragLog: {}}}")->GetComponent<DragLog>();
    BuildCanvas("{components: {HitArea: {size: 50}}}");
    // The hit area covers the collider here, so the wheel behind it hears nothing.
    Tap(MIDDLE);
    EXPECT_EQ(wheel->Take(), "");

    Press(MIDDLE + Vec2(100, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // At 100 pixels to a unit the press lies 1 unit from the centre of a collider that reaches
    // 1.5. The first of two steps leaves it, hence the exit, but the drag it begins stays with the
    // wheel to the end.
    Slide({200, 0}, 2);
    Lift();
    EXPECT_EQ(wheel->Take(), "enter down exit begin drag drag up end ");
}

TEST_F(UiEventTest, AHandlersOwnDistanceTellsAPressFromADrag) {
    BuildCanvas("{name: A, components: {Image: {size: 100}, DragLog: {}}}");
    const auto handler = Get<DragLog>("A");
    struct Case {
        std::optional<float> threshold;
        float moved;
        bool drags;
    };
    // A drag begins when the distance is reached, not just when it is passed: by default at 10
    // pixels, else at the handler's own 8 or 30. No slide leaves the picture, so a click comes
    // even after a drag.
    for (const Case& test : {Case{{}, 9, false}, Case{{}, 10, true}, Case{8, 7, false}, Case{8, 8, true},
                             Case{30, 20, false}, Case{30, 30, true}}) {
        SCOPED_TRACE(testing::Message() << test.threshold.value_or(-1) << " moved " << test.moved);
        handler->threshold = test.threshold;
        Press(MIDDLE);
        Slide({0, test.moved});
        Lift();
        EXPECT_EQ(handler->Take(),
                  test.drags ? "enter down begin drag up click end exit " : "enter down up click exit ");
    }
}

TEST_F(UiEventTest, OfCanvasesOfOneOrderTheLastInTheHierarchyIsHitFirstWhateverOrderTheyWereEnabledIn) {
    // The canvas comes after the picture among its object's components, and so after its child's place too.
    const auto build = [](const std::string& name, const std::string& children = "") {
        return Build("{name: " + name + ", components: {Image: {size: 900}, Canvas: {mainCamera: true}}, children: [" +
                     children + "]}");
    };
    const Ref<SceneObject> a =
        build("A", "{name: Inner, components: {Canvas: {overrideSorting: true}, Image: {size: 900}}}");
    const Ref<SceneObject> b = build("B");
    const Ref<SceneObject> c = build("C");
    RunFrames();
    EXPECT_EQ(NameAt(MIDDLE), "C");

    for (const Ref<SceneObject>& object : {c, a, b}) object->SetActive(false);
    // Enabled in reverse, C comes first and A last, but the place in the hierarchy decides, so C
    // is still on top.
    for (const Ref<SceneObject>& object : {c, b, a}) object->SetActive(true);
    RunFrames();
    EXPECT_EQ(NameAt(MIDDLE), "C");
    // The order is now C, A, B, and the next ray sees it without a frame in between.
    c->SetAsFirstSibling();
    EXPECT_EQ(NameAt(MIDDLE), "B");
    b->SetActive(false);
    // A canvas below another comes after it.
    EXPECT_EQ(NameAt(MIDDLE), "Inner");
}

TEST_F(UiEventTest, RaysRespectOrderMasksGroupsAndScale) {
    // The last three pictures cover the middle and come latest, but a group that blocks no rays, a
    // scale of 0 and a switched-off target each take them out.
    BuildCanvas(R"({name: Raised, position: [300, 0], components: {Canvas: {order: 5}, Image: {size: 50}}},
                   {name: Clear, components: {Image: {anchor: stretch, color: "#00000000"}}},
                   {components: {RectMask: {size: 100}}, children: [{name: Cut, components: {Image: {size: 300}}}]},
                   {components: {CanvasGroup: {blocksRaycasts: false}}, children: [{components: {Image: {size: 900}}}]},
                   {scale: 0, components: {Image: {size: 900}}},
                   {components: {Image: {size: 900, raycastTarget: false}}})");
    EXPECT_EQ(NameAt(MIDDLE), "Cut");
    // Cut's picture reaches 150 from the middle but its mask just 50, so the ray falls through to
    // Clear, which is hit although fully transparent.
    EXPECT_EQ(NameAt(MIDDLE + Vec2(100, 0)), "Clear");
    // Raised comes first among its siblings, but its canvas order of 5 puts it above Clear.
    EXPECT_EQ(NameAt(MIDDLE + Vec2(300, 0)), "Raised");

    // The hit test has to work without a camera too.
    Destroy(_camera->Object());
    RunFrames();
    EXPECT_EQ(NameAt(MIDDLE), "Cut");
}

TEST_F(UiEventTest, ADragGoesToTheScrollViewOfItsDirectionAndCancelsThePress) {
    BuildScrollView();
    Press(MIDDLE);
    // Steps of 10 pixels: the third, at 30, passes a tap's reach, and the content moves by the 80
    // that follow. The inner list scrolls sideways, so this drag goes to the outer one.
    Slide({0, 110}, 11);
    EXPECT_TRUE(Near(Get("S/C")->AnchoredPosition(), {0, 80})) << "it follows from the step past a tap's reach";
    Lift();
    EXPECT_EQ(Get<PointerLog>("S/C/Row/B")->Take(), "enter down exit up ");
    RunSeconds(4);
    EXPECT_GT(Get("S/C")->AnchoredPosition().y, 300) << "a fling goes on";

    // Back to the top, so that the second drag starts from a known position.
    Get<ScrollRect>("S")->SetVerticalNormalizedPosition(1);
    Press(MIDDLE);
    // Now the inner list takes the drag and the outer content must stay where it is.
    Slide({-110, 0}, 11);
    EXPECT_TRUE(Near(Get("S/C/Row/B")->AnchoredPosition(), {-80, 0}));
    EXPECT_TRUE(Near(Get("S/C")->AnchoredPosition(), {0, 0}));
}

TEST_F(UiEventTest, ATapInAListSurvivesAsLongASlideAsInTheWorld) {
    // A list that scrolls and one whose rows all show, each with a button in it.
    BuildCanvas(R"({name: Long, position: [-300, 0], components: {ScrollRect: {size: 400, vertical: true}}, children: [
                     {name: C, components: {RectTransform: {anchor: top, pivot: top, size: [400, 1400]}}, children: [
                       {name: B, position: [0, 500], components: {Image: {size: 300}, PointerLog: {}}}]}]},
                   {name: Short, position: [300, 0], components: {ScrollRect: {size: 400, vertical: true}}, children: [
                     {name: C, components: {RectTransform: {anchor: top, pivot: top, size: [400, 360]}}, children: [
                       {name: B, components: {Image: {size: 300}, PointerLog: {}}}]}]})");
    struct Case {
        const char* list;
        Vec2 screen;
        Vec2 slide;
        bool taps;
    };
    // The reach is about 25 pixels at a height of 720 and grows with the screen, to 37.5 at 1080:
    // 36 is still a tap, 39 is not. Sliding 60 sideways does not matter to a vertical list. The
    // short list's content is 360 high in a view of 400, so it has nothing to scroll and even 80
    // pixels leave the tap alive.
    for (const Case& test : {Case{"Long", {1280, 720}, {0, 15}, true}, Case{"Long", {1280, 720}, {0, -24}, true},
                             Case{"Long", {1280, 720}, {18, 17}, true}, Case{"Long", {1280, 720}, {0, 26}, false},
                             Case{"Long", {1280, 720}, {60, 10}, true}, Case{"Long", {1920, 1080}, {0, 36}, true},
                             Case{"Long", {1920, 1080}, {0, 39}, false}, Case{"Short", {1280, 720}, {0, 80}, true},
                             Case{"Short", {1280, 720}, {80, 0}, true}}) {
        SCOPED_TRACE(testing::Message() << test.list << " at " << test.screen.x << " slid " << test.slide.x << ", "
                                        << test.slide.y);
        Screen::Resize(static_cast<int>(test.screen.x), static_cast<int>(test.screen.y));
        // The canvas takes on the new screen size in this frame; the button's place on the screen
        // is read after it.
        RunFrames();
        const std::string button = fmt::format("{}/C/B", test.list);
        const Ref<SceneObject> content = Get(button)->Object()->Parent();
        const Vec2 before = content->Position();
        Press(Get(button)->ScreenCenter());
        Slide(test.slide, 6);
        Lift();
        EXPECT_EQ(Get<PointerLog>(button)->Take(), test.taps ? "enter down up click exit " : "enter down exit up ");
        if (test.taps) EXPECT_TRUE(Near(content->Position(), before)) << "a tap scrolls nothing";
        // A fling from this case must die down before the list is put back to its top for the next
        // one.
        RunSeconds(2);
        Get<ScrollRect>(test.list)->SetVerticalNormalizedPosition(1);
    }
}

TEST_F(UiEventTest, ContentPulledPastItsEndGivesALittleAndSpringsBack) {
    BuildScrollView();
    Press(MIDDLE);
    Slide({0, -210}, 21);
    // Of the 210 pixels the first 30 go to the tap's reach. The other 180 pull the content past
    // its top, where it gives by less than half; the wide tolerance leaves the exact resistance
    // open.
    EXPECT_TRUE(Near(Get("S/C")->AnchoredPosition(), {0, -85}, 30));
    Lift();
    RunSeconds(1);
    EXPECT_TRUE(Near(Get("S/C")->AnchoredPosition(), {0, 0}, 0.1f));
}

}  // namespace
