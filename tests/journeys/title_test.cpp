/*
 * Follows the game from its start to the title screen and tries what can be done there: play,
 * quit, settings, resizing and another language. Most tests let the logo and splash run and begin
 * once the title's scene is reached, while the last one launches straight into it. Popups are
 * waited for until they are gone, so that the next key or tap meets the title again.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"
#include "services/sound/extension.h"

namespace {

using testing::IsSupersetOf;

/// The way in as the game ships: with no address set.
class Title : public Journey {
protected:
    void ReachTitle() {
        Launch();
        WaitForScene("3.Home");
    }
};

TEST_F(Title, AFreshStartGoesByLogoAndSplashToATuneAndAPlayButton) {
    Launch();
    WaitSeconds(0.8);
    EXPECT_EQ(Scene(), "1.Logo");
    Shot("logo");

    WaitForScene("2.Splash");
    const int splashBegan = Frame();
    WaitSeconds(1);
    ShotAtEachShape("splash");
    WaitForScene("3.Home");
    // The wait and the screenshots above fall within these 120 frames, so they must take less time
    // than the splash.
    EXPECT_NEAR(Frame() - splashBegan, 120, 3);

    WaitSeconds(1);
    ShotAtEachShape("title");
    EXPECT_THAT(Happened().sounds, IsSupersetOf({"bgm_home", "home_embience", "narr_kitten_title"}));
    EXPECT_TRUE(SawEvent("game_entry_splash"));
    EXPECT_FALSE(Sees(With("PopupBase")));
    EXPECT_FALSE(Sees("SidePanel"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "server_data_init.json"));
}

TEST_F(Title, PlayEndsTheTuneAndLeadsToTheIntro) {
    ReachTitle();
    TapWhenShown("Play");
    WaitForScene("00.Intro");
    EXPECT_TRUE(Heard("eff_button_17"));
    EXPECT_TRUE(SawEvent("game_entry_home_start"));
    EXPECT_FALSE(Zelva::Extension::IsPlaying("home_embience"));
}

TEST_F(Title, EscapeAsksBeforeQuitting) {
    ReachTitle();
    Back();
    WaitFor(Saying("leave the game"));
    WaitSeconds(0.5);
    Shot("leave");
    // The same key that brings up the question also dismisses it, without quitting. It is then
    // asked anew, and only Confirm leads out.
    Back();
    WaitUntilGone(With("PopupBase"));
    EXPECT_FALSE(WantsToQuit());

    Back();
    TapWhenShown("Confirm");
    EXPECT_TRUE(WantsToQuit());
}

TEST_F(Title, TheSettingsShowThePrivacyPolicyAndTakeARating) {
    ReachTitle();
    TapWhenShown("Settings");
    WaitSeconds(0.5);
    ShotAtEachShape("settings");
    EXPECT_FALSE(Sees("Consent"));

    TapWhenShown("Privacy");
    WaitFor(Saying("What is stored"));
    Back();
    TapWhenShown("Like");
    TapWhenShown("Star_4");
    EXPECT_EQ(StoredPrefs().at("review_sent"), engine::PrefValue(1));
    TapWhenShown("Close");
    WaitUntilGone(With("PopupBase"));
}

TEST_F(Title, ItsButtonsWorkAfterAnyResize) {
    ReachTitle();
    // The sizes run from very wide, 2100 x 600, to upright, 600 x 900. Play must stay in the
    // middle of each, at 780 for a width of 1560.
    for (const auto [width, height] : {std::pair{1024, 768}, {1560, 720}, {2100, 600}, {600, 900}, {640, 360}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Resize(width, height);
        WaitSeconds(1.3);
        Shot(fmt::format("{}x{}", width, height));
        EXPECT_NEAR(PointOf("Play").x, width / 2.0, 1);
        EXPECT_TRUE(Sees("Logo"));
        Tap("Settings");
        TapWhenShown("Close");
        WaitUntilGone(With("PopupBase"));
    }
}

TEST_F(Title, StandsAloneWithItsTexts) {
    // The language is set before the launch, so that the scene starts with it.
    options.engine.language = "ja";
    Launch("3.Home");
    WaitSeconds(2);
    Back();
    WaitSeconds(0.5);
    Shot("japanese");
    EXPECT_NE(Find("View/Title").text, "");
}

}  // namespace
