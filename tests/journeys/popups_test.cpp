/*
 * Opens the popups through their factory in a plain demo scene and checks how they close, answer,
 * fit the screen and read in several languages. Callbacks write words into one shared string, so a
 * test can compare which of them ran, how often and in what order. Tests that go through several
 * languages or advert outcomes set the option, launch, check and quit in each round.
 */
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "host/stand_ins/stand_ins.h"
#include "journeys/journey.h"
#include "services/adverts/d_utility.h"
#include "services/localize/localize_resource_manager.h"
#include "services/plugin/native_manager.h"
#include "services/popup/kinds/image4_button.h"
#include "services/popup/kinds/kidslock.h"
#include "services/popup/popup_manager.h"
#include "services/popup/toast.h"
#include "services/sound/sound_manager.h"

using namespace Zelva;

namespace {

class Popups : public Journey {
protected:
    // The demo scene is entered directly, so the language pack is loaded by hand before texts are
    // looked up.
    void Begin() {
        Launch("EngineDemo");
        host::LoadLanguagePack();
    }

    static Ref<PopupManager> Manager() { return PopupManager::Instance(); }
    static PopupExtension& Factory() { return Manager()->GetExtension(); }
    static std::string Word(const std::string& key) { return LocalizeResourceManager::Instance()->GetStringByKey(key); }
    static std::string Default(const std::string& key) {
        return LocalizeResourceManager::Instance()->GetDefaultStringByKey(key);
    }

    // Adds the word and a space, so two calls in turn leave "closed passed " and a repeated call
    // shows up as a repeated word.
    Action Note(std::string what) {
        return {WholeRun(), [this, what] { notes += what + " "; }};
    }

    static void OpenTerms() {
        // The two page names fill the placeholders of the text in order, which makes about:privacy
        // the link with index 1 that a later test taps.
        const std::string terms = fmt::format(fmt::runtime(Default("terms")), "about:terms", "about:privacy");
        Factory().CreatePrivacyPolicyOrNull(Default("notice"), terms, Default("confirm"), {});
    }

    static void ShowToast(const std::string& key) {
        const Ref<Toast> toast = Manager()->CreateToast();
        toast->Build();
        toast->Show(Word(key));
    }

    /// The gate's circles, in the order that its question names them.
    std::vector<std::string> AskedCircles() {
        const std::string question = Get<Kidslock>()->titleText->text;
        std::vector<std::string> circles{"Yellow", "Green", "Blue"};
        // Sorts by where each name stands in the question. Leaving out the first letter makes
        // capitals irrelevant: in "tap blue, green, yellow" the finds are 5, 11 and 18, giving
        // Blue, Green, Yellow.
        std::ranges::sort(circles, {}, [&](const std::string& name) { return question.rfind(name.substr(1)); });
        return circles;
    }

    std::string notes;
};

TEST_F(Popups, ClosingATrackRewindsToTheSettings) {
    Begin();
    int star = -1;
    Factory().CreateSettingOrNull("Rate", "Privacy", "GDPR", {}, {}, {}, 0, true);
    Factory().CreateReviewStarOrNull("Stars", {WholeRun(), [&](int index) { star = index; }}, 0);
    TapWhenShown("Star_2");
    EXPECT_EQ(star, 2);
    // Stars up to the chosen one share a picture, and the one after it differs.
    EXPECT_EQ(Find("Star_2").sprite, Find("Star_0").sprite);
    EXPECT_NE(Find("Star_2").sprite, Find("Star_3").sprite);
    Factory().CreateReviewInputOrNull("Write", "Send", "", {}, 0);
    Factory().CreateNotificationOrNull("On no track", "OK", {});
    WaitSeconds(0.5f);
    // Four popups are open, but just two are on show at this point.
    EXPECT_EQ(Count(With("PopupBase")), 2);

    Back();
    // The first Back takes only the notification. The second takes the review input and the stars
    // behind it together, which leaves the settings.
    EXPECT_EQ(Manager()->ActiveCount(), 3);
    Back();
    EXPECT_EQ(Manager()->ActiveCount(), 1);
    EXPECT_TRUE(Sees(With("Setting")));
    TapWhenShown("Close");
    EXPECT_FALSE(Sees("DarkBackground"));
}

TEST_F(Popups, AReviewNeedsWordsAndAtMostFiveLines) {
    Begin();
    const auto send = [this](Ref<PopupBase> popup) { notes += popup->inputedText; };
    Factory().CreateReviewInputOrNull("Write", "Send", "", {WholeRun(), send});
    // A space and four line breaks fill the five lines allowed but contain no words, so Confirm
    // must send nothing.
    Get<InputField>()->SetText(" \n\n\n\n");
    TapWhenShown("Confirm");
    EXPECT_EQ(notes, "");
    // Six lines are one too many, so the field must keep its earlier text. The typed letter then
    // joins that text.
    Get<InputField>()->SetText("1\n2\n3\n4\n5\n6");
    TapWhenShown("Input");
    Type("é");
    TapWhenShown("Confirm");
    EXPECT_EQ(notes, " \n\n\n\né");
    // One space, four line breaks and "é" make six: the counter takes the letter as one character,
    // although it is two bytes in UTF-8.
    EXPECT_EQ(Find("Counter").text, "6/200");
}

TEST_F(Popups, TheGateOpensToTheRightOrderAndGivesUpAfterThreeWrongOnes) {
    Begin();
    Parentgate::Open(Note("passed"), Note("closed"));
    for (const std::string& circle : AskedCircles()) TapWhenShown(circle);
    // The gate closes before it reports success. The exchange also empties the notes for the
    // second half.
    EXPECT_EQ(std::exchange(notes, ""), "closed passed ");

    Parentgate::Open(Note("passed"), Note("closed"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(notes, "");
        // Three touches make one attempt, and green three times can never be the right order.
        // Nothing is reported until the third attempt has failed.
        for (int touch = 0; touch < 3; ++touch) TapWhenShown("Green");
        WaitSeconds(0.5f);
    }
    EXPECT_EQ(notes, "closed ");
}

TEST_F(Popups, KillingAllTweensLeavesNoToastAndNoShrunkenPopup) {
    Begin();
    ShowToast("thank_review");
    WaitSeconds(2.1f);
    EXPECT_TRUE(Sees(With("Toast")));
    // Still there after 2.1 seconds and gone within 0.3 more, so the toast lasts between 2.1 and
    // about 2.4 seconds.
    WaitUntilGone(With("Toast"), 0.3f);

    ShowToast("thank_review");
    const Ref<PopupBase> popup = Factory().CreateNotificationOrNull("Hello", "OK", {});
    // Kills the tweens while the toast and the popup are still appearing. The toast must then go
    // at once, and the popup must stand at full size and not stay as small as its opening left it.
    Tween::KillAll();
    WaitFrames(2);
    EXPECT_FALSE(Sees(With("Toast")));
    EXPECT_EQ(popup->Object()->LocalScale(), Vec2(1));
}

TEST_F(Popups, ARewardedAdvertIsSilentAndAnsweredOnce) {
    using enum host::AdvertOutcome;
    for (const auto& [outcome, expected] : {std::pair(Reward, "paid "), {Close, "closed "}, {Fail, "failed "}}) {
        options.advert = outcome;
        Begin();
        DUtility::Instance()->ShowReward("addcoin", Note("paid"), Note("failed"), Note("closed"));
        WaitSeconds(1.5f);
        // Strikes in the middle of the advert: the silence, the later answer and the return of the
        // music must not hang on a tween.
        Tween::KillAll();
        Shot("advert");
        EXPECT_EQ(SoundManager::Instance()->BgmVolume, 0);
        EXPECT_EQ(notes, "");
        WaitSeconds(4);
        EXPECT_EQ(SoundManager::Instance()->BgmVolume, 1);
        // An exact match with one word shows that a single callback ran, and ran once.
        EXPECT_EQ(std::exchange(notes, ""), expected);
        // The message about a missing video belongs to the failed outcome and must stay away in
        // the other two.
        EXPECT_EQ(Sees(Saying("no video")), outcome == Fail);
        Quit();
    }
}

TEST_F(Popups, TheIntroEndsByItself) {
    Begin();
    NativeManager::NativeEvent()->AddIntroVideoListener(Note("over"));
    NativeManager::NativeBridge()->ShowIntroVideo();
    WaitSeconds(1);
    Shot("intro");
    WaitSeconds(1);
    // The intro is still on at one second and over by two, without a touch.
    EXPECT_EQ(notes, "over ");
    EXPECT_FALSE(Sees(With("TimedCard")));
}

TEST_F(Popups, ALinkInTheTermsOpensItsPage) {
    Begin();
    OpenTerms();
    WaitSeconds(0.5f);
    const Ref<Text> terms = Get<Text>("SubTitle");
    const auto tapGlyphOf = [&](int link) {
        const auto& glyphs = terms->GetLayout().glyphs;
        // Picks the first glyph that carries the given link number; -1 finds ordinary text. Its
        // cell is turned from text to world to screen coordinates, so the tap lands on the letter
        // itself.
        const auto glyph = std::ranges::find(glyphs, link, [](const PlacedGlyph& each) { return each.style.link; });
        Tap(drive::WorldToScreen(terms->Object()->ToWorld(glyph->Cell().Center())));
    };
    tapGlyphOf(-1);
    EXPECT_FALSE(Sees(With("TextPanel")));
    tapGlyphOf(1);
    EXPECT_TRUE(Sees(Saying("What is stored")));
    Shot("privacy");
    Back();
    EXPECT_FALSE(Sees(With("TextPanel")));
    // Back closes the page alone, and the terms stay open beneath it.
    EXPECT_EQ(Manager()->ActiveCount(), 1);
}

TEST_F(Popups, TheGamesOwnPagesComeInEveryLanguageAndItsFonts) {
    const std::pair<const char*, const char*> pages[] = {{"about:terms", "terms_of_service"},
                                                         {"about:privacy", "privacypolicy"}};
    for (const std::string language : {"en", "de", "fr", "es", "pt", "id", "vi", "ja", "ko", "zh", "ar"}) {
        options.engine.language = language;
        Begin();
        for (const auto& [url, titleKey] : pages) {
            SCOPED_TRACE(language + " " + url);
            NativeManager::NativeBridge()->OpenWebView(url);
            WaitSeconds(0.3f);
            // Cutting off the six characters of "about:" gives names such as "ar_terms".
            if (language == "ar" || language == "ja") Shot(language + "_" + std::string(url).substr(6));
            const Ref<Text> title = Get<Text>(Selector("Title").Under("Panel"));
            const Ref<Text> body = Get<Text>(Selector("Body").Under("Panel"));
            EXPECT_EQ(title->text, Word(titleKey));
            // The words "the game" must be found in English and in no other language, which
            // reveals a page that was left untranslated.
            EXPECT_EQ(body->text.find("the game") == std::string::npos, language != "en");
            for (const Ref<Text>& text : {title, body}) {
                for (const PlacedGlyph& glyph : text->GetLayout().glyphs) {
                    // Glyph 0 is what a font gives for a character it lacks, so this catches
                    // scripts that the chosen fonts do not cover.
                    EXPECT_NE(glyph.glyph.index, 0u) << static_cast<int>(glyph.character);
                }
            }
            Back();
            EXPECT_FALSE(Sees(With("TextPanel")));
        }
        Quit();
    }
}

TEST_F(Popups, TheConsentSceneWaitsForBothTicks) {
    Launch("2b.Consent");
    TapWhenShown("Service/Box");
    // With one box ticked the button must do nothing, so the scene is unchanged on the next line.
    Tap("Ok");
    EXPECT_EQ(Scene(), "2b.Consent");
    TapWhenShown("Privacy/Box");
    Shot("consent");
    TapWhenShown("Ok");
    WaitForScene("3.Home");
    EXPECT_TRUE(StoredPrefs().contains("privacy_policy_scene_player_prefabs_id"));
}

TEST_F(Popups, EveryKindFitsTheScreenInEveryScript) {
    // Made inside a function, so the texture is created when a popup opens, after the game has
    // been launched.
    const auto poster = [] { return Picture::FromTexture(Texture::Create(600, 340, {143, 216, 255, 255})); };
    const std::function<void()> openers[] = {
        [] { Factory().CreateAppExitOrNull(Word("exit_app"), Word("confirm"), {}); },
        [] { Factory().CreateInternetExceptionOrNull(Default("internet_error"), Default("confirm"), {}); },
        [] { Factory().CreateRPCExceptionOrNull(Word("not_available"), Word("confirm"), {}); },
        [&] { Factory().CreateAdvertisementOrNull(poster(), Word("rhythm_title_01"), Word("goto_store"), {}); },
        [&] { Factory().CreateAffiliateOrNull(poster(), Word("confirm"), {}); },
        [] { Factory().CreateReviewStarOrNull(Word("app_score"), {}); },
        [] { Factory().CreateReviewInputOrNull(Word("get_view"), Word("send"), Word("write"), {}); },
        [] { Parentgate::Open({}); },
        [] { Factory().CreateSettingOrNull(Word("review"), Word("privacypolicy"), "GDPR", {}, {}, {}); },
        [] { Factory().CreateHomeOrNull(Word("exit_app"), Word("thank_review"), Word("confirm"), {}); },
        [] { Manager()->CreatePopup(EType::Image4Button).As<Image4Button>()->OnClickImageButton(2); },
        OpenTerms,
    };
    for (const char* language : {"en", "de", "ar", "ja"}) {
        options.engine.language = language;
        Begin();
        ShowToast("review_interval");
        for (int i = 0; i < std::ssize(openers); ++i) {
            // The number is the opener's place in the list, so the fourth kind in Arabic is
            // "ar_03".
            const std::string name = fmt::format("{}_{:02}", language, i);
            openers[i]();
            WaitSeconds(0.5f);
            Shot(name);
            const Vec2 close = PointOf("Close");
            // The close button has to keep 44 clear of the right and top edges, so x stays below
            // 1236 on the 1280 wide screen.
            EXPECT_TRUE(close.x < 1280 - 44 && close.y > 44) << name;
            Tap("Close");
            // Nothing may be left open, or the next kind would appear on top of this one.
            EXPECT_EQ(Manager()->ActiveCount(), 0) << name;
        }
        Quit();
    }
}

}  // namespace
