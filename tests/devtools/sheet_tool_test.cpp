/*
 * Runs the sheet tool against a local server that plays the script behind the sheet. The server
 * answers each request from `sheet` and keeps the request in `received`, so a test sets the answer
 * first, then asks, then looks at both ends.
 */
#include <gmock/gmock.h>

#include "devtools/sheet_tool/google_sheet_manager.h"
#include "engine/settings/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace Zelva;

class SheetToolTest : public EngineTest {
protected:
    SheetToolTest() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            received = request;
            response.set_content(sheet, "application/json");
        };
        server.Get("/script", answer).Post("/script", answer);
        server.Start();
        Settings::Set(GoogleSheetManager::GOOGLE_SCRIPT_APP_URL, server.Url("/script"));
        Settings::Set(GoogleSheetManager::GOOGLE_SHEET_URL,
                      std::string("https://sheets.example/spreadsheets/d/abc123/edit"));
        tool->sheetName = "cats & toys";
        tool->UI_PATH_ROOT = "PopupResources/Sound";
    }

    bool Ask(void (GoogleSheetManager::*operation)(Callback<bool>)) {
        std::optional<bool> result;
        std::invoke(operation, *tool, Callback<bool>(tool, [&](bool usable) { result = usable; }));
        // Gives up after 600 frames; value() then throws, so a missing answer fails the test
        // instead of hanging it.
        for (int frame = 0; frame < 600 && !result; ++frame) RunFrames();
        return result.value();
    }

    // Two of four rows survive: those with the empty key and the lower-case "effect" drop out,
    // while "boing" stays although its file is absent.
    std::string sheet =
        R"({"datas": [{"type": "UI", "file_name": "DefaultButton", "key": "click"}, {"type": "Bgm", "key": ""},
                                      {"type": "effect", "key": "lower"}, {"type": "Effect", "file_name": "absent", "key": "boing"}]})";
    httplib::Request received;
    LoopbackServer server;
    Ref<GoogleSheetManager> tool = Make<GoogleSheetManager>();
};

TEST_F(SheetToolTest, ADownloadKeepsTheValidRowsAndAnUploadSendsThemInTheSheetsOrder) {
    ASSERT_TRUE(Ask(&GoogleSheetManager::DownloadSheetData));
    // The ampersand would split the query if it were not escaped.
    EXPECT_EQ(received.get_param_value("sheetName"), "cats & toys");
    EXPECT_EQ(received.get_param_value("sheetId"), "abc123");
    auto& rows = tool->data.soundSourceList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->HasClip());
    EXPECT_FALSE(rows[1]->HasClip());

    // Puts "boing" first in memory, so the upload has to restore the order by itself.
    std::swap(rows[0], rows[1]);
    EXPECT_TRUE(Ask(&GoogleSheetManager::UploadSheetData));
    EXPECT_THAT(received.body, testing::ContainsRegex(R"("key":"click".*"key":"boing")"));
}

TEST_F(SheetToolTest, AnUnusableAnswerLeavesTheTableAsItWas) {
    ASSERT_TRUE(Ask(&GoogleSheetManager::DownloadSheetData));
    // Nothing, an object without "datas", broken JSON, and "datas" that is no list.
    for (const char* unusable : {"", "{} ", "{not json}", R"({"datas": 3})"}) {
        sheet = unusable;
        EXPECT_FALSE(Ask(&GoogleSheetManager::DownloadSheetData)) << unusable;
        EXPECT_EQ(tool->data.soundSourceList.size(), 2u) << unusable;
    }
}

}  // namespace
