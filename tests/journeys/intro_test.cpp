/*
 * Plays the intro film in the real game in three situations: a first start, a start after the
 * tutorial with the garden as the last place, and starts in which the film is skipped part of the
 * way through. A test that needs a saved state stores it before Launch. What was heard is checked
 * against the driver's history, which runs on until ForgetHistory clears it.
 */
#include "data/d_game_key_bundle.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "services/sound/sound_manager.h"

using namespace Tuvani::Velvetpaw;

class Intro : public Journey {};

TEST_F(Intro, PlaysToItsEndTheFirstTime) {
    Launch("3.Home");
    TapWhenShown("Play");
    WaitForScene("00.Intro");
    WaitSeconds(2.4f);
    Shot("star");
    EXPECT_FALSE(Sees("Skip"));
    // On a first viewing the back key must have as little effect as the missing Skip button: the
    // four lines below still have to play.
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
    const struct {
        float seconds;
        const char* moment;
        bool fading;  // the film's fades and the scene change set the loader's flag
    } presses[] = {
        {1, "the walk", false},
        {4, "the zoom on the bush", false},
        {5.3f, "the fade to white after the bush", true},
        {6.3f, "the fade from white onto the nest", true},
        {7.5f, "the nest", false},
        {9, "the fade to white after the nest", true},
        {9.8f, "the fade from white onto the flight", true},
        {10.45f, "the flight", false},
        {11, "the fade to white after the flight", true},
        {12, "the fade from white onto the bed", true},
        {14, "the bed", false},
        {15.4f, "the change to the house, once the film has ended", true},
    };
    for (const bool byTouch : {false, true}) {
        for (const auto& press : presses) {
            SCOPED_TRACE(
                fmt::format("{} at {} s, {}", byTouch ? "a tap" : "the back key", press.seconds, press.moment));
            Launch("00.Intro");
            WaitSeconds(press.seconds);
            ASSERT_TRUE(Sees("Skip"));
            // The table holds only for the film's present timing. If a scene grew longer, a press
            // would land in another moment than the one named, so the test stops here rather than
            // pass for the wrong reason.
            ASSERT_EQ(IsLoading(), press.fading) << "the film's timing has changed";
            byTouch ? Tap("Skip") : Back();
            // Parts the last row, at 15.4 s, from the others, the latest of which is at 14 s. By
            // then the film has ended by itself, so silence right after the press is not asked
            // for.
            const bool filmIsOver = press.seconds > 15;
            if (!filmIsOver) {
                EXPECT_TRUE(SoundManager::Instance()->Sounds(ESoundType::Bgm).empty());
                EXPECT_TRUE(SoundManager::Instance()->Sounds(ESoundType::Narration).empty());
            }
            // Drops the lines spoken before the press, so that a line found below must have played
            // after the skip.
            ForgetHistory();
            WaitForScene("01.ContentSelectInside", 3);
            world_steps::WaitForHouse(*this);
            for (const char* line : {"intro_egg", "narr_kitten_84", "narr_kitten_04", "narr_kitten_05"}) {
                EXPECT_FALSE(Heard(line)) << line;
            }
            Quit();
        }
    }
}
