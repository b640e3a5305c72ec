#include <set>

#include "devtools/sheet_tool/google_sheet_manager.h"
#include "devtools/test_menu/m_test.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "journeys/journey.h"
#include "services/popup/popup_manager.h"
#include "services/sound/sound_manager.h"
#include "support/loopback_server.h"

namespace {

using namespace Zelva;

struct Demo {
    const char* scene;
    bool hasButtons = true;  // the iris tests go by the mouse, and the input demo by touching things in the world
};

/// Every demo scene, with the sheet tool's spreadsheet on this machine.
class EveryDemo : public Journey, public testing::WithParamInterface<Demo> {
protected:
    EveryDemo() {
        sheet.Get("/script", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(R"({"datas": [{"type": "UI", "file_name": "DefaultButton", "key": "click"}]})",
                               "application/json");
        });
        sheet.Post("/script", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("{}", "application/json");
        });
        sheet.Start();
        options.settings[GoogleSheetManager::GOOGLE_SCRIPT_APP_URL] = sheet.Url("/script");
        options.settings[GoogleSheetManager::GOOGLE_SHEET_URL] = "https://sheets.example/spreadsheets/d/abc123/edit";
    }

    /// A shown button of any kind that has not been pressed yet.
    std::optional<drive::Sighting> NextButton(const std::set<std::string>& pressed) const {
        for (const char* kind : {"Button", "UIButtonState", "MDragAnchorItem"}) {
            for (const auto& button : FindAll(With(kind))) {
                if (button.shown && !pressed.contains(button.path)) return button;
            }
        }
        return std::nullopt;
    }

    LoopbackServer sheet;
};

// Buttons that appear on the way (a panel's close button, say) are pressed too. After a button that leads to another
// scene the demo opens anew, for the rest of its buttons.
TEST_P(EveryDemo, OpensAndTakesAPressOfEachButton) {
    const std::string scene = GetParam().scene;
    Launch(scene);
    WaitSeconds(1);
    Shot("opened");
    std::set<std::string> pressed;
    while (const auto button = NextButton(pressed)) {
        ASSERT_LT(pressed.size(), 80u) << "buttons keep appearing";
        pressed.insert(button->path);
        Tap(button->screen);
        WaitSeconds(5);
        while (PopupManager::Instance()->ActiveCount() > 0) {
            Back();
            WaitSeconds(1);
        }
        if (Scene() != scene) {
            Restart();
            WaitSeconds(1);
        }
    }
    Shot("pressed");
    EXPECT_EQ(!pressed.empty(), GetParam().hasButtons);
}

INSTANTIATE_TEST_SUITE_P(Demos, EveryDemo,
                         testing::Values(Demo{"PopupDemo"}, Demo{"SoundDemo"}, Demo{"ServerDemo"}, Demo{"LocalizeDemo"},
                                         Demo{"PluginDemo"}, Demo{"SheetTool"}, Demo{"InputDemo", false},
                                         Demo{"BackKeyDemo"}, Demo{"SampleScene1"}, Demo{"SampleScene2"},
                                         Demo{"SampleScene3"}, Demo{"FocusTest1", false}, Demo{"FocusTest2", false},
                                         Demo{"LibraryDemo"}, Demo{"BehavioursDemo"}, Demo{"EngineDemo"},
                                         Demo{"CrowdDemo", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

class Demos : public Journey {};

TEST_F(Demos, EachScreenEffectLeadsToTheNextSceneAndThenLetsGo) {
    Launch("SampleScene1");
    for (int effect = 0; effect < 4; ++effect) {
        const bool goesOn = effect % 2 == 0;
        TapWhenShown("Choice");
        TapWhenShown(With("Button").Under("Options").Nth(effect));
        TapWhenShown(goesOn ? "Next" : "Previous");
        WaitSeconds(0.5f);
        Shot(fmt::format("effect_{}", effect));
        if (effect != 1) {  // the skeleton's screen lets touches through
            Tap("Choice");
            EXPECT_FALSE(Sees("Options"));
        }
        WaitForScene(goesOn ? "SampleScene2" : "SampleScene1");
        WaitSeconds(4.5f);
    }
    EXPECT_FALSE(Sees(With("LoadingFrames")));
}

TEST_F(Demos, ABareGateAndBareStarsTakePressesAndKeepTheirPictures) {
    Launch("PopupDemo");
    TapWhenShown("Bare/ReviewStar");
    TapWhenShown("Star_2");
    EXPECT_EQ(Get<Image>("Star_0")->picture.Name(), "star_color");
    EXPECT_EQ(Get<Image>("Star_3")->picture.Name(), "star_empty");
    Back();

    TapWhenShown("Bare/Kidslock");
    for (const char* circle : {"Yellow", "Green", "Blue"}) {
        TapWhenShown(circle);
        WaitSeconds(0.5f);
        EXPECT_TRUE(Get<Image>(circle)->picture);
    }
    Shot("gate");
    EXPECT_TRUE(Sees(With("Kidslock")));
}

TEST_F(Demos, ClosingTheLastPopupOfTheTrackLeavesOnlyTheSettings) {
    Launch("PopupDemo");
    TapWhenShown("Track");
    const std::vector<const char*> ways[] = {{"Like", "Star_1"}, {"Privacy"}};
    for (const auto& way : ways) {
        for (const char* button : way) TapWhenShown(button);
        EXPECT_FALSE(Sees(With("Setting")));
        TapWhenShown("Close");
        EXPECT_EQ(PopupManager::Instance()->ActiveCount(), 1);
        EXPECT_TRUE(Sees(With("Setting")));
    }
}

TEST_F(Demos, ThePackAnswersATypedKey) {
    Launch("LocalizeDemo");
    WaitFor("On to the popups");
    Get<InputField>("TextKey")->SetText("hello");
    TapWhenShown("Find the text");
    Shot("found");
    EXPECT_NE(Find("Result").text, "");
    EXPECT_TRUE(Get<Image>("Sample")->picture);
}

TEST_F(Demos, TheSwitchesZoomMuteAndSpeedUp) {
    Launch("BehavioursDemo");
    TapWhenShown("Zoom");
    WaitFor(Saying("Zoom Out"));
    for (const auto& camera : Camera::All()) EXPECT_NEAR(camera->orthographicSize, 1.8f, 0.01f);
    TapWhenShown("Zoom");
    WaitFor(Saying("Zoom In"));

    TapWhenShown("Sounds");
    TapWhenShown("Effects/Box");
    Shot("sounds");
    EXPECT_TRUE(SoundManager::Instance()->OnMuteEffect());
    EXPECT_FALSE(SoundManager::Instance()->OnMuteBgm());

    for (const int speed : {3, 5, 1}) {
        TapWhenShown("Speed");
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_TRUE(Sees(Saying(fmt::format("X {}", speed))));
    }
}

TEST_F(Demos, AnIdleRowPulsesInTurnTheDimPointsAndACircleIsCounted) {
    Launch("BehavioursDemo");
    for (const char* item : {"Slot0/Item", "Slot1/Item", "Slot2/Item", "Slot0/Item"}) {
        const auto pulses = [&] { return Find(item).object->LocalScale().x > 1.1f; };
        WaitUntil(fmt::format("{} pulses", item), pulses, 5);
    }
    Press(Key::Space);
    WaitSeconds(0.4f);
    Shot("playing");

    TapWhenShown("Point");
    WaitSeconds(1);
    Shot("dimmed");
    EXPECT_FLOAT_EQ(Get<Sprite>("Dim")->color.a, 0.35f);
    WaitUntilGone(With("DMask"), 4);

    Down({840, 360});
    for (int degrees = 0; degrees <= 360; degrees += 10) Move(Vec2(640, 360) + Rotated({200, 0}, degrees));
    Up();
    EXPECT_TRUE(Sees(Saying("Circles drawn: 1")));

    Resize(1024, 768);
    WaitFrames(3);
    EXPECT_LT(Distance(Find("Pinned").world, {5.9f, 4.3f}), 0.01f);
}

TEST_F(Demos, TheLoopListWrapsGivesUpAnItemAndTakesOneBack) {
    Launch("LibraryDemo");
    const auto items = With("DLoopVerticalScrollBarChild");
    const auto nearTheMiddle = [&] {
        return std::ranges::min(FindAll(items), {}, [](const auto& item) { return std::abs(item.world.y); });
    };
    WaitSeconds(40);
    ASSERT_LT(std::abs(nearTheMiddle().world.y), 1.2f) << "the column has run out";

    Drag(nearTheMiddle().screen, {700, 360});
    WaitSeconds(2);
    EXPECT_EQ(Count("Picture"), 7);

    const Vec2 item = nearTheMiddle().screen;
    Down(item);
    Slide(item - Vec2(100, 0), 0.1f);
    Slide(PointOf("Bin"));
    Shot("carrying");
    Up();
    WaitSeconds(2);
    EXPECT_EQ(Count(items), 6);
}

TEST_F(Demos, TheFloatingButtonSnapsToACornerAndOpensAnEmptyTestMenu) {
    Launch("LibraryDemo");
    Drag("Floating", {300, 600});
    WaitSeconds(1);
    EXPECT_LT(Distance(PointOf("Floating"), {50, 670}), 1);

    MTest::AddButton("Nav@Refresh", {WholeRun(), [] { FAIL(); }});
    Tap("Floating");
    EXPECT_TRUE(Sees("MTest/List"));
    EXPECT_EQ(Count(With("MTestItem")), 0);

    MTest::Navigate("a@b@");
    for (const char* folder : {"a@", "", ""}) {
        MTest::Back();
        EXPECT_EQ(MTest::NavigateString(), folder);
    }
}

class Iris : public Journey {
protected:
    /// The colour drawn at a screen point.
    Color ColourAt(Vec2 point) {
        const auto file = DataFolder() / "look.png";
        SaveShot(file);
        const auto picture = Texture::ReadFile(file);
        return picture->GetPixel(static_cast<int>(point.x), picture->Height() - 1 - static_cast<int>(point.y));
    }
};

TEST_F(Iris, TheLeftButtonClosesItOnThePointerAndTheRightOneOpensIt) {
    Launch("FocusTest1");
    WaitSeconds(1);
    const Vec2 corner{60, 650}, cat{640, 430};
    const Color before = ColourAt(corner);

    Tap(cat);
    WaitSeconds(0.5f);
    Shot("closing");
    EXPECT_NE(ColourAt(corner), before);
    EXPECT_NE(ColourAt(cat), ColourAt(corner)) << "the hole is round the pointer";
    WaitSeconds(0.7f);
    Shot("closed");
    EXPECT_EQ(ColourAt(cat), ColourAt(corner));

    Press(Key::RightMouseButton);
    WaitSeconds(1.2f);
    Shot("open");
    EXPECT_EQ(ColourAt(corner), before);
}

TEST_F(Iris, TheWheelOpensItRoundThePointer) {
    Launch("FocusTest2");
    WaitSeconds(1);
    const Vec2 corner{60, 650}, cat{640, 430};
    Move(cat);
    const Color veil = ColourAt(corner);
    EXPECT_EQ(ColourAt(cat), veil);

    TurnWheel(5);
    WaitFrames(2);
    Shot("opened");
    EXPECT_NE(ColourAt(cat), veil);
    EXPECT_EQ(ColourAt(corner), veil);
}

}  // namespace
