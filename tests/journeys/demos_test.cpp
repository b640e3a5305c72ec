#include "devtools/test_menu/m_test.h"
#include "journeys/journey.h"
#include "services/popup/popup_manager.h"

namespace {

using namespace Zelva;

class EveryDemo : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(EveryDemo, OpensAndTakesAPressOfEachButton) {
    Launch(GetParam());
    WaitSeconds(1);
    Shot("opened");
    for (const auto& button : FindAll(With("Button"))) {
        if (Scene() != GetParam()) break;
        Tap(button.screen);
        WaitSeconds(5);
        while (PopupManager::Instance()->ActiveCount() > 0) {
            Back();
            WaitSeconds(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Demos, EveryDemo,
                         testing::Values("PopupDemo", "SoundDemo", "ServerDemo", "LocalizeDemo", "PluginDemo",
                                         "InputDemo", "BackKeyDemo", "SampleScene1", "SampleScene2", "SampleScene3",
                                         "FocusTest1", "FocusTest2", "LibraryDemo"),
                         [](const auto& info) { return info.param; });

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
        WaitForScene(goesOn ? "SampleScene2" : "SampleScene1");
        WaitSeconds(4.5f);
    }
    EXPECT_FALSE(Sees(With("LoadingFrames")));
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

}  // namespace
