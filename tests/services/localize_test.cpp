/*
 * Takes the text manager through fetching a language pack, with a fake delivery service in place
 * of the real one. Load starts the fetch, the test changes the shared request, and running frames
 * lets the manager notice. The last test reads the shipped packs themselves and compares each with
 * the English one.
 */
#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/text/fonts.h"
#include "engine/text/unicode.h"
#include "foundation/xml/xml_manager.h"
#include "services/localize/localize_resource_manager.h"
#include "support/engine_test.h"

using namespace Zelva;

namespace {

/// A delivery service whose one request the test moves along.
struct FakeDelivery : PackDelivery {
    // Hands out the same request each time, so whatever the test writes into it later is seen by
    // the manager.
    std::shared_ptr<const PackRequest> Retrieve(const std::string& name) override {
        calls.push_back("retrieve " + name);
        return request;
    }
    bool IsDownloaded(const std::string& name) override { return name == "japanese"; }
    // Answers before returning, so a removal never waits for a frame.
    void Remove(const std::string& name, Callback<bool> onResult) override {
        calls.push_back("remove " + name);
        onResult(true);
    }

    std::shared_ptr<PackRequest> request = std::make_shared<PackRequest>();
    std::vector<std::string> calls;
};

class Localize : public EngineTest {
protected:
    // The fake is installed in the body, when the members, and with them the delivery, have been
    // built.
    Localize() : EngineTest(German()) { PackDelivery::Install(&delivery); }

    static EngineOptions German() {
        EngineOptions options = DefaultOptions();
        options.language = "de_AT";
        return options;
    }

    // Texts are loaded from within the result callback whatever its outcome, as the fallback to
    // English also arrives there.
    void Load() {
        texts->LoadBundleProcess({texts, [this](float value) { progress = value; }},
                                 {texts, [this](bool success, const bundleRequestError& error) {
                                      result = fmt::format("{} {}", success, error.GetErrorStringOrEmpty());
                                      texts->LoadTextDataFromBundle("tuvani_text");
                                  }});
    }

    FakeDelivery delivery;
    Ref<LocalizeResourceManager> texts = LocalizeResourceManager::Instance();
    float progress = 0;
    std::string result;
};

TEST_F(Localize, LocalesPickTheirPacks) {
    // Both ways of writing a region occur, with an underscore and with a hyphen. Chinese for
    // Taiwan and languages without a pack get English.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "portuguese"}, {"zh_CN", "chinese"}, {"zh", "chinese"}, {"zh-TW", "english"},
        {"th", "english"},       {"", "english"},      {"ar", "arabic"}};
    for (const auto& [locale, pack] : cases) {
        EXPECT_EQ(texts->GetAssetBundleNameByLanguage(Device::LanguageOf(locale)), pack) << locale;
    }
}

TEST_F(Localize, TheEarlierPackIsRemovedAndTheWantedOneDownloaded) {
    // The preference names the pack of an earlier run; the fake reports that one as downloaded, so
    // it is removed.
    Prefs::SetString("asset_bundle_key", "japanese");
    Load();
    delivery.request->downloadProgress = 0.5f;
    RunFrames(2);
    EXPECT_EQ(progress, 0.5f);
    EXPECT_EQ(texts->GetStringByKey("send"), "");
    // Default texts are there in German before the pack has arrived, while ordinary ones are still
    // empty.
    EXPECT_EQ(texts->GetDefaultStringByKey("notice"), "Für Eltern");

    *delivery.request = {.isDone = true, .bundle = AssetBundle::LoadShipped("german")};
    RunFrames();
    EXPECT_EQ(delivery.calls, (std::vector<std::string>{"remove japanese", "retrieve german"}));
    // The blank is the separator before an empty error text.
    EXPECT_EQ(result, "true ");
    EXPECT_EQ(Prefs::GetString("asset_bundle_key"), "german");
    EXPECT_EQ(texts->GetStringByKey("update_latest"), "Eine neue Version ist da.\nBitte aktualisiere das Spiel.");
}

TEST_F(Localize, AFailedDownloadFallsBackToEnglish) {
    *delivery.request = {.isDone = true, .error = AssetDeliveryErrorCode::InternalError};
    Load();
    RunFrames(2);
    // A fallback counts as success but still carries the error of the download.
    EXPECT_EQ(result, "true Failed to Load Bundle (InternalError) : Unknown error retrieving asset pack.");
    EXPECT_EQ(texts->GetStringByKey("send"), "Send");
}

TEST_F(Localize, DecliningCellularDataQuits) {
    delivery.request->isWaitingForWifi = true;
    Load();
    // The quit is asked for within Load itself, as no frame has run.
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Localize, EveryPackHasEveryTextAndTheFontsCanDrawIt) {
    const auto read = [](const std::string& name) {
        std::map<std::string, std::string> table;
        XmlManager::ReadXmlToDicString(AssetBundle::LoadShipped(name).value().LoadText("tuvani_text").value(), table);
        return table;
    };
    Fonts& fonts = PerRun<Fonts>();
    for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
        const std::string name = texts->GetAssetBundleNameByLanguage(language);
        // The table is a copy that may grow: looking up a missing key adds an empty text, so
        // missing and empty texts fail alike.
        auto table = read(name);
        for (const auto& [key, english] : read("english")) {
            SCOPED_TRACE(name + "/" + key);
            EXPECT_NE(table[key], "");
            // Counting the opening braces finds a translation that lost or gained a placeholder.
            EXPECT_EQ(std::ranges::count(table[key], '{'), std::ranges::count(english, '{'));
            for (const char32_t character : Unicode::Decode(table[key])) {
                // Glyph 0 is what a font shows for a character it does not have.
                EXPECT_NE(fonts.Find(fonts.FaceNamed("tuvaniBold"), character).index, 0u);
            }
        }
    }
}

}  // namespace
