/*
 * Takes the game from its splash to the title against a fake service, and checks what it sends,
 * shows and keeps on the device. A test sets the service's answers first, then launches or
 * restarts, because the start is what asks for them. Answers can be replaced while the game runs,
 * which is how failures, late replies and further pages are played. The base fixture covers the
 * start, popups and reviews, and a derived one switches on the side panel and the page of other
 * apps.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "host/stand_ins/desktop_plugin.h"
#include "journeys/journey.h"
#include "services/platform/plugin.h"
#include "services/plugin/native_manager.h"
#include "support/fake_service.h"
#include "support/logged_lines.h"
#include "support/peak_memory.h"
#include "support/picture_bomb.h"

namespace {

using namespace std::chrono_literals;
using engine::PrefValue;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Bare fields without outer braces, the form that AnswerData is given throughout. The dates are in
// milliseconds.
constexpr const char* MAINTENANCE =
    R"("time":1000,"init":{"maintenance":1,"maintenance_info":{"start_date":1000,"end_date":1781524800000}})";

/// The way in with the maker's service set up.
class OnlineTitle : public Journey {
protected:
    // The address has to be in the settings before a test launches the game, so it is set here.
    // Tests that need more than an empty answer replace it before their own launch.
    OnlineTitle() {
        options.settings["server.url"] = service.Url();
        service.AnswerData(FakeService::INIT, "");
    }

    void ReachTitle() {
        // A second call in the same test restarts the game, so it meets what the first run left on
        // the device.
        IsRunning() ? Restart() : Launch();
        WaitForScene("3.Home");
        WaitSeconds(0.5);
    }

    /// The splash stays, with a popup that only quits.
    void ExpectDeadEnd(const std::string& words) {
        // Back must not get past the popup: after three more seconds the splash is still the
        // scene, and Confirm asks to quit.
        WaitFor(Saying(words));
        Back();
        WaitSeconds(3);
        Shot("dead_end");
        EXPECT_EQ(Scene(), "2.Splash");
        TapWhenShown("Confirm");
        EXPECT_TRUE(WantsToQuit());
    }

    void ExpectSent(const char* path, const std::string& fields) {
        WaitUntil(fields + " is sent", [&] { return service.WasSent(path, fields); });
    }

    // A missing file reads as an empty string, so a comparison with expected text also fails when
    // no copy was written.
    std::string DeviceCopy() {
        std::ifstream file(DataFolder() / "server_data_init.json");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Needs the settings popup to be open. Star_1 is the second star, as the names count from 0,
    // so the rating sent is 2.
    void WriteReview() {
        TapWhenShown("Like");
        TapWhenShown("Star_1");
        TapWhenShown("Input");
        Type("More fish");
        WaitSeconds(0.3);
        TapWhenShown("Confirm");
    }

    FakeService service;
};

TEST_F(OnlineTitle, ALiveAnswerIsKeptAndAFailedOneNeverReplacesIt) {
    const std::string good = R"({ "success": "true", "data": {} })";  // every record is missing
    service.Answer(FakeService::INIT, good);
    options.engine.language = "de";
    ReachTitle();
    // ElementsAre with one entry also demands that the service was asked exactly once.
    EXPECT_THAT(service.Requests(FakeService::INIT),
                ElementsAre("package_name=com.tuvani.velvetpaw&os=android&language=german&version=1.0.0&code=1"));
    ExpectSent(FakeService::SHOW, "os=android&country=german&home=1&list=0&banner=0&popup=0&popup_package=");
    EXPECT_EQ(DeviceCopy(), good);

    service.Answer(FakeService::INIT, R"({"success":"false"})");
    // ExpectDeadEnd looks for English words, so the language changes along with the answer.
    options.engine.language = "en";
    Restart();
    ExpectDeadEnd("Something went wrong");
    // The copy must still match the first answer character for character, although a newer reply
    // has arrived.
    EXPECT_EQ(DeviceCopy(), good);
}

TEST_F(OnlineTitle, MaintenanceStopsTheStartButItsStoredCopyDoesNot) {
    service.AnswerData(FakeService::INIT, MAINTENANCE);
    Launch();
    // The expected text stops before the last digit of the day, so the check holds on whichever
    // day the local time zone puts the end.
    ExpectDeadEnd("after 2026-06-1");

    // An error status, text that is no JSON, and JSON of the wrong shape must all end alike: one
    // logged error, then a start from the stored copy.
    const std::pair<std::string, int> failures[] = {
        {"busy", 503}, {"<html>", 200}, {"[1]", 200}, {"null", 200}, {R"({"data":{"time":[]}})", 200},
    };
    for (const auto& [body, status] : failures) {
        SCOPED_TRACE(body);
        service.Answer(FakeService::INIT, body, status);
        ReachTitle();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error :")));
        // The stored copy still announces maintenance, yet the title was reached, so only a live
        // answer can stop the start.
        EXPECT_THAT(DeviceCopy(), HasSubstr(MAINTENANCE));
        EXPECT_FALSE(StoredPrefs().contains("review_count"));
    }
}

TEST_F(OnlineTitle, ASilentServiceTimesOutAndADamagedCopyGivesWayToTheShippedOne) {
    // Written before the launch, so the start finds JSON that breaks off in the middle of a key.
    std::ofstream(DataFolder() / "server_data_init.json") << R"({"succ)";
    // A held request gets no reply at all, which leaves the game to end the wait by itself.
    service.Answer(FakeService::INIT, "", FakeService::HELD);
    Launch();
    WaitFor("LoadingBar");
    WaitSeconds(2.5);
    Shot("waiting");
    // After 2.5 seconds the game must still be waiting; the time limit comes later and leads on to
    // the title.
    EXPECT_EQ(Scene(), "2.Splash");
    WaitForScene("3.Home");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error :")));
    // Neither the damaged text nor the service contains these words, so they prove that another
    // copy has taken the file's place.
    EXPECT_THAT(DeviceCopy(), HasSubstr("about:privacy"));
}

TEST_F(OnlineTitle, AnOldVersionMustUpdate) {
    // The game reports version 1.0.0, which is below the 99.0 demanded here.
    service.AnswerData(FakeService::INIT, R"("init":{"force_version":"99.0"})");
    Launch();
    ExpectDeadEnd("Please update");
}

TEST_F(OnlineTitle, AnAppThatTheServiceDoesNotKnowDoesNotStart) {
    // The same words come once as plain text and once inside a list, and both must end the start.
    // Other failed answers in these tests let the game go on with a copy from the device.
    for (const char* body : {R"({"data":"request app is not found"})", R"({"data":["request app is not found"]})"}) {
        service.Answer(FakeService::INIT, body, 404);
        IsRunning() ? Restart() : Launch();
        ExpectDeadEnd("Something went wrong");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error :")));
    }
}

TEST_F(OnlineTitle, OnlyALiveAnswersPushesWithAKeyAreScheduled) {
    // Notes the first argument of each setLocalPush call and passes every call on to DesktopUtil,
    // so the rest of the plugin behaves as before.
    struct PushRecorder : host::DesktopUtil {
        Zelva::PluginValue Call(std::string_view method, const Zelva::PluginArguments& arguments) override {
            if (method == "setLocalPush") pushes.push_back(std::get<std::string>(arguments.at(0)));
            return DesktopUtil::Call(method, arguments);
        }
        std::vector<std::string> pushes;
    } plugin;
    // Of the three entries the keys "0" and empty count as no key, which leaves "7" as the one
    // push to schedule.
    service.AnswerData(FakeService::INIT, R"("localpush": [{"tbl_key": "0"}, {"tbl_key": ""},
        {"tbl_key": "7", "title": "Mew", "text": "Come and play", "duration": 24, "renew_time": 48}])");
    // The recorder outlives both runs and is not emptied between them. One entry after the second
    // run therefore shows that the start from the stored answer scheduled nothing.
    for (const bool isLive : {true, false}) {
        if (!isLive) service.Answer(FakeService::INIT, "", 503);
        Launch("2.Splash");
        // Install comes before Init, and both before the wait for the title, so that the pushes of
        // this start reach the recorder.
        Zelva::Plugin::Install(Zelva::Plugin::UTIL_CLASS, &plugin);
        Zelva::NativeManager::Init();
        WaitForScene("3.Home");
        EXPECT_EQ(TakeErrors().empty(), isLive);
        EXPECT_THAT(plugin.pushes, ElementsAre(HasSubstr(R"("key":"7","title":"Mew","contents":"Come and play")")));
        Quit();
    }
}

TEST_F(OnlineTitle, WithoutAnyLanguagePackTheStartEndsInItsError) {
    const TemporaryFolder assets;
    for (const auto& kind : std::filesystem::directory_iterator(options.engine.assetFolder)) {
        const auto copy = assets.Path() / kind.path().filename();
        // The text folder is truly copied because its packs are deleted below; through a link the
        // deletion would reach the game's own assets. The other folders are just read, so links
        // are enough.
        if (copy.filename() == "text") {
            std::filesystem::copy(kind, copy, std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_symlink(kind, copy);
        }
    }
    std::filesystem::remove_all(assets.Path() / "text/Packs");
    options.engine.assetFolder = assets.Path();
    Launch();
    ExpectDeadEnd("(BundleUnavailable)");
}

TEST_F(OnlineTitle, AVeryLongNoticeScrollsAndLeavesItsButtonOnTheScreen) {
    std::string text;
    // Thirty sentences make a notice far too long for the popup, so the text has to scroll.
    for (int day = 1; day <= 30; ++day) text += fmt::format("On day {} the kittens get a new hat. ", day);
    service.AnswerData(FakeService::INIT, R"("init": {"notice_info": {"tbl_key": "n", "text": ")" + text + R"("}})");
    ReachTitle();
    Shot("notice");
    Swipe({640, 400}, {640, 200});
    WaitSeconds(1);
    // Dragging the finger up by 200 must bring y below 0.8, which shows that the text moved and
    // not just that the popup is there.
    EXPECT_LT(Get<engine::ScrollRect>("View")->NormalizedPosition().y, 0.8f);
    TapWhenShown("Confirm");
    EXPECT_FALSE(Sees(With("PopupBase")));
}

TEST_F(OnlineTitle, ProbesAreAskedInTurnUntilOneAnswers) {
    options.settings["network.probes"] = std::vector{service.Url("/a"), service.Url("/b"), service.Url("/c")};
    service.Answer("/a", "", 503);
    ReachTitle();
    // The first probe fails and the second answers, so the third must not be asked.
    EXPECT_EQ(service.Requests("/b").size(), 1);
    EXPECT_EQ(service.Requests("/c").size(), 0);

    // Now all three probes fail, since /a still answers 503. A 404 counts as no answer too.
    service.Answer("/b", "", 404);
    service.Answer("/c", "", 500);
    Restart();
    ExpectDeadEnd("no internet");
    // Requests add up over restarts, so this one belongs to the first start. Without internet the
    // second did not ask the service.
    EXPECT_EQ(service.Requests(FakeService::INIT).size(), 1);
}

TEST_F(OnlineTitle, AParentAgreesToTheTermsOnce) {
    service.AnswerData(FakeService::INIT, R"("personalInfoGet":1)");
    Launch();
    WaitFor(Saying("Terms of Service"));
    // Back must leave the terms open, or Confirm would not be there to tap next.
    Back();
    TapWhenShown("Confirm");
    WaitForScene("3.Home");
    EXPECT_TRUE(SawEvent("game_entry_privacy_agree"));
    // Nothing taps Confirm on this second start, so it would never reach the title if the terms
    // came up again.
    ReachTitle();
}

TEST_F(OnlineTitle, PopupsComeInOrderAndOnlyWhenDue) {
    // The notice's interval of 86400000 milliseconds is 24 hours, while the events' 999999999 is
    // more than eleven days. The null in the popup list has to be skipped without stopping the
    // entry after it.
    service.AnswerData(FakeService::INIT, R"(
        "init": {"notice_info": {"tbl_key": "n", "text": "New hats!", "interval": 86400000},
                 "event_info": [{"tbl_key": "1", "event_name": "fair", "btn_text": "Fair", "img_url": "@/img/fair.png", "interval": 999999999},
                                {"tbl_key": "2", "event_name": "zoo", "btn_text": "Zoo", "img_url": "", "interval": 999999999}],
                 "use_popup": 1, "reset_popup": 7},
        "popup": [null, {"package_name": "pups", "img_text": "Puppies", "img_url": "@/img/pups.png"}])");
    SetPref("review_count", 3);
    ReachTitle();
    WaitFor(Saying("New hats!"));
    TapWhenShown("Confirm");
    WaitFor(Saying("Fair"));
    TapWhenShown("Confirm");
    ExpectSent(FakeService::EVENT, "event_name=fair&type=click");
    WaitFor(Saying("Zoo"));
    // The zoo event is closed with Back and not with its button, and the next popup must follow
    // all the same.
    Back();
    WaitFor(Saying("Puppies"));
    WaitSeconds(0.5);
    Shot("app");
    TapWhenShown("Confirm");
    ExpectSent(FakeService::CLICK, "popup=1&click_package=pups");
    WaitFor(With("ReviewStar"));
    Back();
    TapWhenShown("Settings");
    WaitFor(With("Setting"));

    // After 23 hours nothing is due. Two hours more make 25, past the notice's 24, so the notice
    // returns.
    Restart(23h);
    WaitForScene("3.Home");
    WaitSeconds(1);
    EXPECT_FALSE(Sees(With("PopupBase")));
    Restart(2h);
    WaitFor(Saying("New hats!"));
}

TEST_F(OnlineTitle, OnlyAnAcceptedReviewIsThankedAndCounted) {
    service.Answer(FakeService::REVIEW, R"({"success":"false"})");
    ReachTitle();
    TapWhenShown("Settings");
    WriteReview();
    WaitFor(Saying("could not be sent"));
    // A refused review must not be marked as sent, or the second attempt below would be turned
    // away.
    EXPECT_FALSE(StoredPrefs().contains("review_sent"));

    service.Answer(FakeService::REVIEW, R"({"success":"true"})");
    TapWhenShown("Settings");
    WriteReview();
    WaitFor(Saying("Thank you"));
    // The match ends at "More", so it does not depend on how the space in "More fish" is encoded.
    EXPECT_THAT(service.Requests(FakeService::REVIEW).back(), HasSubstr("rate_count=2&text=More"));
    EXPECT_EQ(StoredPrefs().at("review_sent"), PrefValue(1));
    WaitUntilGone(With("Setting"));

    TapWhenShown("Settings");
    TapWhenShown("Like");
    TapWhenShown("Star_0");
    // With a review on record, choosing a star already leads to the request to wait, before any
    // words can be written.
    WaitFor(Saying("try again later"));
}

TEST_F(OnlineTitle, ALateReviewAnswerLeavesOtherPopupsOpen) {
    // Holding the answer back leaves time to close the settings and open another popup before it
    // arrives.
    service.Answer(FakeService::REVIEW, "", FakeService::HELD);
    ReachTitle();
    TapWhenShown("Settings");
    WriteReview();
    Back();
    WaitUntilGone(With("Setting"));
    // The first Back closed the settings; this one, on the bare title, brings up the question
    // about leaving.
    Back();
    WaitFor(Saying("leave the game"));

    service.Answer(FakeService::REVIEW, R"({"success":"true"})");
    WaitFor(Saying("Thank you"));
    // Two more frames give the late answer time to close a popup by mistake before the check.
    WaitFrames(2);
    EXPECT_TRUE(Sees(Saying("leave the game")));
}

/// The title with its side panel switched on.
class MoreApps : public OnlineTitle {
protected:
    // The list includes the game's own package, which must not be offered: the panel test expects
    // two apps out of these three.
    MoreApps() {
        service.AnswerData(FakeService::INIT, R"(
            "init": {"use_mores": {"youtube": 1, "home_apps": 1, "more_apps": 1}},
            "apps": [{"package_name": "com.tuvani.velvetpaw"}, {"package_name": "pups", "img_url": "@/img/pups.png"},
                     {"package_name": "ponies", "img_url": "@/img/ponies.jpg"}])");
        OfferPage(0, 20, "second");
    }

    // The game's own package stands between the two others, so leaving it out must not upset the
    // banner count. The second banner has no picture.
    static constexpr const char* TWO_BANNERS =
        R"([{"package_name": "bannerA", "img_text": "Puppy Park", "img_url": "@/img/a.png"},
            {"package_name": "com.tuvani.velvetpaw"}, {"package_name": "bannerB", "img_text": "Pony Club"}])";

    /// The apps come in reverse order.
    void OfferPage(int first, int count, const std::string& lastKey, const std::string& banners = TWO_BANNERS) {
        // Starts with the game itself, then counts down: OfferPage(20, 3, "") lists app22, app21
        // and app20. Doubled braces come out of the format as single ones.
        std::string apps = R"({"package_name":"com.tuvani.velvetpaw"})";
        for (int i = first + count - 1; i >= first; --i) {
            apps += fmt::format(
                R"(,{{"package_name":"app{0}","ad_name":"Game {0}","view_order":{0},"img_url":"@/img/a.png"}})", i);
        }
        service.AnswerData(
            FakeService::MORE_APPS,
            fmt::format(R"("apps":[{}],"last_key":"{}","use_banner":1,"banners":{})", apps, lastKey, banners));
    }

    void OpenPage() {
        TapWhenShown("More");
        WaitFor("app0");
        WaitSeconds(1);
    }

    void ScrollDown() {
        for (int i = 0; i < 3; ++i) Drag(Vec2{640, 700}, Vec2{640, 200});
    }

    // If no dot is lit the result is the number of dots, which matches no page and so fails the
    // comparison.
    int LitDot() {
        const auto dots = FindAll("Dot");
        const auto isLit = [](const auto& dot) { return dot.object->template GetComponent<engine::Toggle>()->IsOn(); };
        return static_cast<int>(std::ranges::find_if(dots, isLit) - dots.begin());
    }
};

TEST_F(MoreApps, TheSidePanelShowsOtherAppsAndCountsTaps) {
    ReachTitle();
    ShotAtEachShape("panel");
    EXPECT_EQ(Count(Selector("App*").Under("SidePanel")), 2);
    // The names count from 0 over the apps shown, so App1 is the second of them, ponies.
    TapWhenShown("App1");
    ExpectSent(FakeService::CLICK, "home=1&list=0&banner=0&popup=0&click_package=ponies");
    TapWhenShown("Video");
    ExpectSent(FakeService::CLICK, "click_package=youtube");

    ReachTitle();
    EXPECT_EQ(service.Requests("/img/pups.png").size(), 1) << "a PNG is kept on the device";
    EXPECT_EQ(service.Requests("/img/ponies.jpg").size(), 2);
}

TEST_F(MoreApps, TheCarouselSettlesOnTheNearestBannerAndHasNoEnd) {
    ReachTitle();
    OpenPage();
    ShotAtEachShape("page");
    EXPECT_EQ(Count("Dot"), 2);
    const float y = PointOf("Carousel").y;
    // A drag of 300 falls back to the banner it began on, one of 460 goes on to the next. Dragging
    // right from page 0 lands on page 1, so the carousel wraps, and the repeats show that it keeps
    // doing so.
    const std::pair<float, int> dragsAndPages[] = {{-300, 0}, {-460, 1}, {460, 0}, {460, 1}, {460, 0}, {460, 1}};
    for (const auto [distance, page] : dragsAndPages) {
        Drag(Vec2{640, y}, Vec2{640 + distance, y});
        WaitSeconds(1);
        EXPECT_EQ(LitDot(), page);
        EXPECT_NEAR(PointOf(page == 0 ? "bannerA" : "bannerB").x, 640, 1);
    }
    Tap("bannerB");
    ExpectSent(FakeService::CLICK, "banner=1&popup=0&click_package=bannerB");

    Back();
    WaitUntilGone("MoreAppPage");
    EXPECT_FALSE(Sees(With("PopupBase")));
    OpenPage();
    // Opening the page again must not pile up banner objects, and it begins at the first banner.
    EXPECT_EQ(Count("banner*"), 4);
    EXPECT_EQ(LitDot(), 0);
}

TEST_F(MoreApps, APictureBombIsRefusedWithoutBeingDecodedAndTheOtherPicturesShow) {
    // At four bytes a pixel, 20000 x 20000 would take about 1526 MiB once decoded. The memory
    // limit of 300 further down could not hold if that happened.
    const std::vector<std::uint8_t> bomb = PictureBomb(20000, 20000);
    service.ServePicture("/img/bomb.png", bomb);
    OfferPage(0, 20, "second", R"([{"package_name": "bannerA", "img_url": "@/img/bomb.png"},
                                   {"package_name": "bannerB", "img_url": "@/img/a.png"},
                                   {"package_name": "bannerC", "img_url": "@/img/a.png"}])");
    // A copy kept on the device by an earlier run is refused too, and replaced by what the service serves now.
    WriteBytes(DataFolder() / "pups.png", bomb);

    // Both the start and the page run inside the recording, because the stored picture is met by
    // the one and the banner by the other.
    const std::vector<std::string> refusals = LoggedLines("is refused", [&] {
        ReachTitle();
        OpenPage();
    });
    Shot("bomb");
    const auto ABomb = [](const std::string& origin) { return AllOf(HasSubstr(origin), HasSubstr("20000 x 20000")); };
    EXPECT_THAT(refusals, testing::UnorderedElementsAre(ABomb((DataFolder() / "pups.png").string()),
                                                        ABomb(service.Url("/img/bomb.png"))));
    EXPECT_LT(PeakMemoryMiB(), 300);

    const auto PictureOf = [this](const char* card) {
        return Get<engine::Image>(Selector("Picture").Under(card))->picture.Data().texture;
    };
    EXPECT_FALSE(PictureOf("bannerA"));
    EXPECT_TRUE(PictureOf("bannerB"));
    EXPECT_TRUE(PictureOf("app0"));
    // A refused download must not be kept on the device either.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "bomb.png"));
    EXPECT_LT(std::filesystem::file_size(DataFolder() / "pups.png"), bomb.size());
}

TEST_F(MoreApps, TheListGrowsByPagesAndAFailedPageAddsNothing) {
    ReachTitle();
    OpenPage();
    // The service sent app1 before app0, so this order has to come from view_order.
    EXPECT_LT(PointOf("app0").x, PointOf("app1").x);

    // A failed page logs an error and leaves the twenty apps in place; the same scroll must work
    // once the service answers again.
    service.Answer(FakeService::MORE_APPS, "", 500);
    ScrollDown();
    WaitSeconds(2);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Count("app*"), 20);

    // Three more apps with an empty last key end the list: 20 + 3 makes 23, and the footer
    // appears.
    OfferPage(20, 3, "");
    ScrollDown();
    WaitFor("Footer");
    Shot("end");
    EXPECT_EQ(Count("app*"), 23);
    // The key that came with the first page has to be sent back to get the second.
    EXPECT_TRUE(service.WasSent(FakeService::MORE_APPS, "count=20&last_key=second"));
    Tap("app22");
    ExpectSent(FakeService::CLICK, "list=1&banner=0&popup=0&click_package=app22");
}

TEST_F(MoreApps, PagingWorksAgainAfterAnEmptyAnswer) {
    ReachTitle();
    OpenPage();
    // Reports success but carries no apps, so the page being loaded has nothing to add.
    service.Answer(FakeService::MORE_APPS, R"({"success":"true"})");
    ScrollDown();
    TapWhenShown("Close");

    OfferPage(0, 20, "second");
    OpenPage();
    // The answer changes after the page has opened, so the first twenty apps come from the earlier
    // one and the scroll fetches these three.
    OfferPage(20, 3, "");
    ScrollDown();
    EXPECT_EQ(Count("app*"), 23);
}

}  // namespace
