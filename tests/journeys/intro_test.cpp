#include "data/d_game_key_bundle.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"

using namespace Tuvani::Velvetpaw;

class Intro : public Journey {};

TEST_F(Intro, PlaysToItsEndTheFirstTime) {
    Launch("3.Home");
    TapWhenShown("Play");
    WaitForScene("00.Intro");
    WaitSeconds(2.4f);
    Shot("star");
    EXPECT_FALSE(Sees("Skip"));
    Back();
    for (const std::string line : {"narr_kitten_03", "narr_kitten_84", "narr_kitten_04", "narr_kitten_05"}) {
        WaitForSound(line);
        WaitSeconds(line == "narr_kitten_04" ? 0.9f : 1.3f);
        ShotAtEachShape(line);
    }
    world_steps::WaitForHouse(*this);
    EXPECT_EQ(TimesHeard("narr_kitten_03"), 1);
    EXPECT_TRUE(StoredPrefs().contains(DGameKeyBundle::IntroSceneSkip));
}

TEST_F(Intro, LeadsToTheGardenIfTheChildWasLastThere) {
    SavedState::AfterTutorial().InGarden().StoreIn(*this);
    Launch("3.Home");
    TapWhenShown("Play");
    TapWhenShown("Skip");
    world_steps::WaitForGarden(*this);
    EXPECT_TRUE(Sees(world_steps::Toy(TOY_TYPE::balloon)));
    WaitSeconds(1);  // the loading screen is still lifting
    world_steps::ScrollTo(*this, -15);
    EXPECT_NEAR(world_steps::CameraX(), -15, 0.2);
}

TEST_F(Intro, CanBeSkippedAtAnyMomentLaterOn) {
    SavedState::AfterTutorial().StoreIn(*this);
    // In the walk, in a fade to white, in a fade from white, and as it ends by itself.
    for (const float seconds : {1.f, 5.3f, 6.3f, 15.4f}) {
        SCOPED_TRACE(seconds);
        Launch("00.Intro");
        WaitSeconds(seconds);
        ASSERT_TRUE(Sees("Skip"));
        Back();
        ForgetHistory();
        WaitForScene("01.ContentSelectInside", 4);
        world_steps::WaitForHouse(*this);
        for (const char* line : {"narr_kitten_03", "narr_kitten_84", "narr_kitten_04"}) EXPECT_FALSE(Heard(line));
        Quit();
    }
}
