/*
 * Puts a recording object in the place of the native plugins and checks what crosses the bridge in
 * both directions. Calls outwards are compared as one line of text, and answers come back through
 * SendMessage, as from the platform.
 */
#include "services/platform/plugin.h"
#include "engine/settings/settings.h"
#include "services/analytics/airbridge_event_manager.h"
#include "services/platform/device.h"
#include "services/plugin/native_manager.h"
#include "support/engine_test.h"

using namespace Zelva;

namespace {

struct RecordingObject : PluginObject {
    // Joins the method name and the text arguments with blanks. Arguments of other types are left
    // out, so a comparison says nothing about them.
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        last = method;
        for (const PluginValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) last += " " + *text;
        }
        return {};
    }

    std::string last;
};

class PluginBridge : public EngineTest {
protected:
    PluginBridge() {
        // One recorder stands for three classes, so last holds the latest call to any of them.
        for (const char* name : {Plugin::UTIL_CLASS, Plugin::ADMOB_CLASS, Plugin::AIRBRIDGE_CLASS})
            Plugin::Install(name, &plugin);
    }

    RecordingObject plugin;
};

TEST_F(PluginBridge, OnlyTheLatestRewardRequestIsAnsweredAndOnlyOnce) {
    std::string answers;
    for (const std::string type : {"addcoin", "eggcattime"}) {
        // The type is captured by value because the loop variable is gone when the answer comes.
        const auto note = [&answers, type](const std::string& result) { answers += type + ":" + result; };
        NativeManager::NativeBridge()->RewardAd("on", type, {WholeRun(), note});
    }
    Plugin::SendMessage("AndroidManager", "RewardCallback", "close");
    Plugin::SendMessage("AndroidManager", "RewardCallback", "fail");
    // Messages wait for a frame. The first then answers the later request, and the second finds
    // none left to answer.
    EXPECT_EQ(answers, "");
    RunFrames(2);
    EXPECT_EQ(answers, "eggcattime:close");
}

TEST_F(PluginBridge, ADevelopmentBuildUsesTheSampleUnits) {
    NativeManager::Ids().REWARD_ID = "real";
    Settings::Set("adverts.sample.reward", std::string("sample"));
    NativeManager::NativeBridge()->RewardAd("on", "addcoin", {});
    EXPECT_EQ(plugin.last, "showReward real addcoin");
    // The switch is read at each request, so it takes effect on a manager that already exists.
    Settings::Set("developmentBuild", true);
    NativeManager::NativeBridge()->RewardAd("on", "addcoin", {});
    EXPECT_EQ(plugin.last, "showReward sample addcoin");
}

TEST_F(PluginBridge, PushesAndAttributionAreSentAsJson) {
    NativeManager::NativeBridge()->SetLocalPush("1", "t", "c", 24, 0, false);
    EXPECT_EQ(plugin.last,
              R"(setLocalPush {"key":"1","title":"t","contents":"c","duration":24.0,"renewTime":0.0,"isTest":false})");
    AirbridgeEventManager::Instance()->TrackEvent("play", {{"n", 3}, {"b", false}, {"t", "a\"\\"}});
    EXPECT_EQ(plugin.last, R"(trackEvent play {"n":3,"b":false,"t":"a\"\\"})");
}

TEST_F(PluginBridge, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Device::InstallBrowser([&](const std::string& url) { opened.push_back(url); });
    // The scheme may be in capitals, but a blank in the address is enough to have it refused.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/a b", "HTTPS://example.org"})
        Device::OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://example.org"});
}

}  // namespace
