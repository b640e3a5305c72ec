/*
 * Exercises the services from four separate scenes: server requests, localized resources, the
 * platform's plug-in and the sheet tool. Each scene binds named buttons to calls into its service.
 * The server scene also runs a task, which turns answers that arrive by callback into a plain loop
 * by waiting for a member that the callback fills. The localization scene shows its way onward
 * only once the language pack has been loaded.
 */
#include "devtools/demos/demo_scene.h"
#include "devtools/sheet_tool/google_sheet_manager.h"
#include "engine/settings/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/adverts/admob_controller.h"
#include "services/localize/localize_resource_manager.h"
#include "services/plugin/native_manager.h"
#include "services/server/server_manager.h"

namespace Zelva {

/// Sends the start-up request with the log on, and can page through the list of other apps.
class ServerSampleScene : public DemoScene {
public:
    void Describe(Fields& fields) override { fields("resultText", resultText); }

private:
    static constexpr int APPS_A_PAGE = 4;

    void Start() override {
        // Switched on before the first request, so that one is covered as well.
        ServerManager::Instance()->ShowLog = true;
        // The answer may be empty, which gets a line of its own; its success field is read only
        // when there is one.
        ServerManager::Instance()->InitRequest({this, [this](const std::optional<Server::InitResponse>& answer) {
                                                    Report(answer ? answer->success : "init response == null");
                                                }});
        Bind("Page through the apps", [this] { Run(CMoreAppAutoLastKeyRequestTest(APPS_A_PAGE)); });
    }

    // The device's copy answers every request alike, so it counts as the last page.
    Task CMoreAppAutoLastKeyRequestTest(int appCount) {
        // The key has three states: a text asks for the next page, an empty text ends the loop,
        // and no value means that an answer is awaited. If "0" brings the key "8", and "8" brings
        // "8" again, the loop ends after two requests.
        for (_lastKey = "0"; !_lastKey->empty();) {
            ++reqCount;
            // Cleared before the request goes out, so an answer that arrives at once is not wiped
            // afterwards.
            const std::string asked = *std::exchange(_lastKey, std::nullopt);
            ServerManager::Instance()->MoreAppRequest(
                appCount, asked, {this, [this, asked](const std::optional<Server::MoreAppResponse>& page) {
                                      // Paging stops without an answer or its data, at the
                                      // device's copy, and when the key comes back unchanged,
                                      // which would otherwise ask for the same page for ever.
                                      const bool goesOn =
                                          page && page->data && !page->isDeviceCopy && page->data->last_key != asked;
                                      // Both outcomes store a value, as the wait below ends only
                                      // when there is one.
                                      _lastKey = goesOn ? page->data->last_key : "";
                                  }});
            co_await Until([this] { return _lastKey.has_value(); });
        }
        Report(fmt::format("@: {}", reqCount));
    }

    void Report(const std::string& line) {
        Log::Info("{}", line);
        resultText->text = line;
    }

    Ref<Text> resultText;
    std::optional<std::string> _lastKey;  // empty while a page is awaited
    int reqCount = 0;
};

/// Loads the language pack, and looks texts and pictures up by typed keys.
class LocalizeSampleScene : public DemoScene {
public:
    void Describe(Fields& fields) override {
        fields("resultText", resultText)("inputFieldForString", inputFieldForString)("resultImage", resultImage);
        fields("inputFieldForTexture", inputFieldForTexture)("tempNextScene", tempNextScene);
    }

private:
    void Awake() override {
        Bind("Find the text", [this] { LoadStringFromInputField(); });
        Bind("Find the picture", [this] { LoadTextureFromInputField(); });
        tempNextScene->GetComponent<Button>()->onClick.Add(this, [] { Scenes::Load("PopupDemo"); });
        // Hidden until the callback in Start has read the texts, so this button cannot leave the
        // scene before then.
        tempNextScene->SetActive(false);
    }

    void Start() override {
        LocalizeResourceManager::Instance()->LoadBundleProcess(
            {}, {this, [this] {
                     // The text table is part of the bundle, so it can be read only once the
                     // loading has ended.
                     LocalizeResourceManager::Instance()->LoadTextDataFromBundle("text_sample");
                     tempNextScene->SetActive(true);
                 }});
    }

    void LoadStringFromInputField() {
        resultText->text = LocalizeResourceManager::Instance()->GetStringByKey(inputFieldForString->GetText());
    }

    void LoadTextureFromInputField() {
        resultImage->picture = LocalizeResourceManager::Instance()->GetSpriteByName(inputFieldForTexture->GetText());
        // Has to follow the new picture, whose size it takes; called earlier, it would fit the
        // previous one.
        resultImage->SetNativeSize();
    }

    Ref<Text> resultText;
    Ref<InputField> inputFieldForString;
    Ref<Image> resultImage;
    Ref<InputField> inputFieldForTexture;
    Ref<SceneObject> tempNextScene;
};

/// One button for each call into the platform's plug-in. The addresses are the settings below "pluginTest".
class PluginSampleScene : public DemoScene {
private:
    // The name "termsUrl" looks up the key "pluginTest.termsUrl".
    static std::string Setting(std::string_view name) {
        return Settings::GetString(fmt::format("pluginTest.{}", name));
    }

    void Start() override {
        // Set before the reward button is bound, as the call behind that button passes no id of
        // its own.
        NativeManager::Ids().REWARD_ID = Setting("rewardId");
        // The setting is read at the press, not when the scene starts. Setting is static, so the
        // handler has nothing to capture.
        Bind("btnWebView", [] { NativeManager::NativeBridge()->OpenWebView(Setting("termsUrl")); });
        Bind("btnSetPush", [] {
            NativeManager::NativeBridge()->SetLocalPush("abc1234", "투바니", "안녕하세요 반가워요.", 80000, 60000,
                                                        false);
        });
        Bind("btnPopup", [] { NativeManager::NativeBridge()->ShowAppPage(Setting("storePackage")); });
        Bind("btnYoutube", [] { NativeManager::NativeBridge()->ShowYoutube(Setting("videoUrl")); });
        Bind("btnWebAppView", [] { NativeManager::NativeBridge()->OpenWebAppView(Setting("siteUrl")); });
        Bind("btnReward", [this] {
            // The scene is captured only to own the callback that logs the result.
            AdmobController::ShowRewardAds(
                "TestType", {this, [](const std::string& result) { Log::Info("RewardType : {}", result); }});
        });
    }
};

/// Buttons for the sheet tool on its object.
class SheetToolScene : public DemoScene {
private:
    void Start() override {
        // The tool must sit on the same object as this component. It is looked up once, and each
        // handler keeps its own copy of the reference.
        const auto tool = GetComponent<GoogleSheetManager>();
        Bind("Download", [tool] { tool->Download(); });
        Bind("Upload", [tool] { tool->Upload(); });
        Bind("FindAudioFile", [tool] { tool->FindAudioFile(); });
    }
};

REGISTER_COMPONENT(ServerSampleScene);
REGISTER_COMPONENT(LocalizeSampleScene);
REGISTER_COMPONENT(PluginSampleScene);
REGISTER_COMPONENT(SheetToolScene);

}  // namespace Zelva
