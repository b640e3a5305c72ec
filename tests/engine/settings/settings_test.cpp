#include "engine/settings/settings.h"

#include <fstream>

#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

class SettingsTest : public EngineTest {
protected:
    SettingMap Read(const std::string& text) {
        std::ofstream(_folder / "settings.json") << text;
        return Settings::ReadFile(_folder / "settings.json");
    }

private:
    TemporaryFolder _folder;
};

TEST_F(SettingsTest, NestedValuesGetDottedKeysAndAWrongTypeReadsAsUnset) {
    for (const auto& [key, value] : Read(R"({"server": {"url": "u", "probes": ["a"], "old": null}, "dev": true})")) {
        Settings::Set(key, value);
    }
    EXPECT_EQ(Settings::GetString("server.url"), "u");
    EXPECT_EQ(Settings::GetStrings("server.probes"), std::vector<std::string>{"a"});
    EXPECT_EQ(Settings::GetString("server.old"), "");
    EXPECT_TRUE(Settings::GetBool("dev"));
    EXPECT_EQ(Settings::GetNumber("dev", 3), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SettingsTest, BadFilesAreRefused) {
    for (const char* text : {"", "{", "[]", R"({"probes": [1]})"}) EXPECT_THROW(Read(text), std::runtime_error) << text;
}

}  // namespace
