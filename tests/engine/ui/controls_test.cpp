/*
 * Builds small canvases from scene text, feeds them taps, slides and typed text, and reads the
 * state of the controls afterwards. Screen points are given relative to the middle, where a child
 * without a position lies.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

using namespace engine;

namespace {

using UiControlsTest = UiTest;

TEST_F(UiControlsTest, AGroupKeepsOneToggleOnAndCanBeLocked) {
    BuildCanvas(R"({name: G, components: {ToggleGroup: {}, CanvasGroup: {}}, children: [
                      {name: A, position: [200, 0], components: {Image: {size: 90}, Toggle: {isOn: true}}},
                      {name: B, components: {Image: {size: 90}, Toggle: {}}}]})");
    Tap(MIDDLE);
    // The first tap turned B on and A off; a second one must not turn B off, as the group would be
    // left with none on.
    Tap(MIDDLE);
    EXPECT_FALSE(Get<Toggle>("G/A")->IsOn());
    EXPECT_TRUE(Get<Toggle>("G/B")->IsOn());

    Get<CanvasGroup>("G")->interactable = false;
    Tap(MIDDLE + Vec2(200, 0));
    EXPECT_FALSE(Get<Toggle>("G/A")->IsOn());
}

TEST_F(UiControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    BuildCanvas(R"({name: S, components: {Image: {size: [400, 40]}, Slider: {fill: F, maxValue: 8}},
                    children: [{name: F, components: {Image: {size: 30}}}]})");
    // The slider reaches 200 to each side of the middle, so this point is a quarter along: a value
    // of 2 out of 8 and a fill 100 wide.
    Press(MIDDLE - Vec2(100, 0));
    EXPECT_NEAR(Get<Slider>("S")->Value(), 2, 0.01f);
    EXPECT_TRUE(Near(Get("S/F")->Size(), {100, 40}));
    Slide({600, 0});
    EXPECT_EQ(Get<Slider>("S")->Value(), 8);
}

TEST_F(UiControlsTest, ADropdownOpensAndTakesAChoice) {
    BuildCanvas(R"({name: D, components: {Image: {size: [200, 50]}, Text: {},
                                          Dropdown: {options: [a, b, c], caption: ., list: L, item: I}}, children: [
                      {name: L, components: {VerticalLayoutGroup: {anchor: bottom, align: Top}},
                       children: [{name: I, components: {Image: {size: [200, 50]}, Button: {}, Text: {}}}]}]})");
    Tap(MIDDLE);
    // The field is 50 high and the list hangs below it, so the rows a, b and c have their middles
    // at 50, 100 and 150 below.
    Tap(MIDDLE - Vec2(0, 100));
    EXPECT_EQ(Get<Text>("D")->text, "b");
    EXPECT_FALSE(_canvas->Find("D/L")->IsActive());
}

TEST_F(UiControlsTest, AFieldCountsCharactersAndTypesOnlyWhileFocused) {
    BuildCanvas(
        "{name: F, components: {Image: {size: 300}, Text: {}, InputField: {label: ., multiLine: true, characterLimit: "
        "3}}}");
    const auto type = [&](const std::string& text) {
        InputFeed::Text(text);
        RunFrames();
        return Get<InputField>("F")->GetText();
    };
    EXPECT_EQ(type("x"), "");
    Tap(MIDDLE);
    EXPECT_EQ(type("ねこねこ"), "ねこね");
    // The limit of 3 counts characters, although each of these takes three bytes in UTF-8, and
    // Backspace removes a whole one. Typing an empty text just runs the frame that handles the
    // key.
    InputFeed::KeyDown(Key::Backspace);
    EXPECT_EQ(type(""), "ねこ");
    // This point is outside the field, so the tap takes the focus away.
    Tap({5, 5});
    EXPECT_EQ(type("x"), "ねこ");
}

}  // namespace
