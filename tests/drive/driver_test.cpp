/*
 * Tests the driver that plays the game from outside, both through direct calls and through the
 * line protocol. The fixture launches the game, spawns a small shop and makes each click on Buy
 * cost a coin, so the coin count tells which taps arrived. Say feeds command lines to the protocol
 * and returns one parsed answer per output line.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/frame/yaml.h"
#include "drive/protocol.h"
#include "engine/render/texture.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "journeys/journey.h"

using namespace engine;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr const char* SHOP = R"(
- {name: Camera, tag: MainCamera, components: {Camera: {background: "#0000ff"}}}
- {name: cat_mint, position: [1, 2], components: {Sprite: {color: "#ff0000", size: [1, 1]}}}
- {name: cat_pink, position: [20, 0]}
- {name: cat_asleep, active: false}
- name: Shop
  components: {Canvas: {}}
  children:
    - name: Buy
      position: [200, -100]
      components: {Image: {size: [100, 100]}, Button: {}}
      children: [{name: Label, components: {Text: {text: Buy an egg}}}]
    - {name: Veil, active: false, components: {HitArea: {anchor: stretch}}}
)";

class DriverTest : public Journey {
protected:
    DriverTest() {
        SetPref("coins", 5);
        Launch("");
        const auto objects = bake::Yaml::Parse({.path = "shop.yaml", .text = SHOP}).ToJson();
        Blueprint::Spawn(Blueprint::Expand(objects, "shop.yaml:1"));
        Get<Button>()->onClick.Add(WholeRun(), [] { Prefs::SetInt("coins", Prefs::GetInt("coins") - 1); });
        // The one frame run before each test; frame numbers below count from it.
        WaitFrames();
    }

    std::vector<json> Say(const std::string& lines) {
        std::stringstream commands(lines), output;
        drive::Serve(*this, commands, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(DriverTest, SelectorsPickActiveObjects) {
    // Each step of a path must match a whole name, so "hop/Buy" finds nothing. "cat_*" skips the
    // inactive cat, and Nth counts from zero, so 2 asks for a third match. "Graphic" takes in both
    // the Image and the Text.
    const std::pair<Selector, int> cases[] = {
        {"Buy", 1},
        {"Shop/Buy/Label", 1},
        {"hop/Buy", 0},
        {"Shop/*/Label", 1},
        {"cat_*", 2},
        {"Sh*", 1},
        {Selector("cat_*").Nth(2), 0},
        {With("Graphic"), 2},
        {With("Lettering").Under("Shop"), 1},
        {With("Sprite").Under("Shop"), 0},
        {Saying("egg"), 1},
    };
    for (const auto& [selector, count] : cases) EXPECT_EQ(Count(selector), count) << selector.Description();
    EXPECT_FALSE(Sees("cat_pink"));
}

TEST_F(DriverTest, TapWhenShownWaitsOutACoverAndASlide) {
    const auto veil = Scenes::Find("Shop")->Find("Veil");
    veil->SetActive(true);
    // The message names the calling file, the cover and what is in view. The cat stands at 1,2,
    // with 100 pixels to a unit and y pointing down: 640 + 100 and 360 - 200.
    EXPECT_THAT(
        [&] { TapWhenShown("Buy", 1); },
        ThrowsMessage<drive::Failure>(AllOf(HasSubstr("driver_test.cpp:"), HasSubstr("covered by \"Shop/Veil\""),
                                            HasSubstr("cat_mint at 740,160"))));
    EXPECT_TRUE(Texture::ReadFile(failureShot));

    veil->SetActive(false);
    // The tap must wait for the slide to end. It is aimed at the label, yet the click reaches the
    // button above it.
    Tween::LocalMoveX(Scenes::Find("Buy"), -500, 0.3f).SetEase(Ease::Linear);
    TapWhenShown(Saying("egg"));
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

TEST_F(DriverTest, ARestartKeepsTheSaveAndTheClock) {
    Tap("Buy");
    JumpClock(1h);
    // Read after the jump: a restart that forgot the extra hour would give 23 hours instead of 24.
    const auto before = Time::UtcNow();
    Restart(24h);
    EXPECT_EQ(Time::UtcNow() - before, 24h);
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    // The shop was spawned by the fixture, not by the game, so it does not come back.
    EXPECT_EQ(Count("Buy"), 0);
}

TEST_F(DriverTest, SpeaksTheProtocol) {
    // Logged before any command, so the first answer must report it and the second must not repeat
    // it.
    Log::Error("once");
    const auto answers = Say(R"({"do":"wait","seconds":0.5}
        {"do":"tap","x":840,"y":460}
        {"do":"prefs"}
        {"do":"resize","width":960,"height":720}
        {"do":"find","component":"Selectable"}
        {"do":"shot","file":")" +
                             (DataFolder() / "a.png").string() + R"("}
        {"do":"quit"}
        {"do":"wait","frames":1})");

    // Eight commands, seven answers: nothing after "quit" is served.
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers[0], json::parse(R"({"ok":true, "frame":31, "scene":"", "loading":false, "quit":false,
                                          "sounds":[], "events":[], "errors":["once"]})"));
    EXPECT_EQ(answers[1]["frame"], 31 + 1 + 3 + 1 + 2);
    EXPECT_EQ(answers[1]["errors"], json::array());
    EXPECT_EQ(answers[2]["prefs"], json({{"coins", 4}}));
    EXPECT_EQ(answers[4]["objects"][0]["path"], "Shop/Buy");
    // The canvas shrinks with the width, 960 / 1280 = 0.75, so Buy lies 150 right of the new
    // middle at 480.
    EXPECT_NEAR(answers[4]["objects"][0]["screen"][0].get<float>(), 480 + 200 * 0.75, 0.01);
    EXPECT_GT(answers[5]["drawCalls"], 0);

    const TexturePtr shot = Texture::ReadFile(DataFolder() / "a.png");
    ASSERT_EQ(shot->Size(), Vec2(960, 720));
    // The height is unchanged, so the cat keeps its 100 pixels a unit: 480 + 100 across, and 360 +
    // 200 counted from the bottom row.
    EXPECT_EQ(shot->GetPixel(580, 560), Color::Bytes(255, 0, 0));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndRunsNoFrame) {
    const auto answers = Say(R"(not json
        [1]
        {"do":"dance"}
        {"do":"wait"}
        {"do":"wait","frames":-1}
        {"do":"tap","x":"left","y":1}
        {"do":"key","key":"f13"}
        {"do":"resize","width":0,"height":720}
        {"do":"shot","file":"/proc/nowhere.png"}
        {"do":"drag","from":"Nobody","to":[1,1]})");

    // A refused line does not end the session; each gets its own answer, and the frame stays at 1.
    EXPECT_EQ(answers.size(), 10u);
    for (const json& answer : answers) {
        EXPECT_EQ(answer["ok"], false) << answer;
        EXPECT_TRUE(answer["error"].is_string());
        EXPECT_EQ(answer["frame"], 1);
    }
}

}  // namespace
