/*
 * Checks how a JSON file turns into flat settings and which files are refused with an exception.
 * Read writes the text to a file in a temporary folder and gives back the parsed map, without
 * putting it into effect.
 */
#include "engine/settings/settings.h"

#include <gmock/gmock.h>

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
    // The map counts only once its entries are set one by one.
    for (const auto& [key, value] : Read(R"({"server": {"url": "u", "probes": ["a"], "old": null}, "dev": true})")) {
        Settings::Set(key, value);
    }
    EXPECT_EQ(Settings::GetString("server.url"), "u");
    EXPECT_EQ(Settings::GetStrings("server.probes"), std::vector<std::string>{"a"});
    EXPECT_EQ(Settings::GetString("server.old"), "");
    EXPECT_TRUE(Settings::GetBool("dev"));
    // A boolean asked for as a number gives the fallback, 3.
    EXPECT_EQ(Settings::GetNumber("dev", 3), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SettingsTest, BadFilesAreRefused) {
    for (const char* text : {"", "{", "[]", R"({"probes": [1]})"}) EXPECT_THROW(Read(text), std::runtime_error) << text;
}

/// {"a":{"a": ... {"a":true} ... }} with `depth` objects.
std::string Nested(int depth) {
    // A depth of 2 gives {"a":{"a":true}}.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "true" + std::string(depth, '}');
}

TEST_F(SettingsTest, AFileNestedTooDeeplyIsRefusedWithASentence) {
    std::string key = "a";
    // Adds 63 names to the first, one for each of the 64 objects.
    for (int i = 1; i < 64; ++i) key += ".a";
    EXPECT_EQ(std::get<bool>(Read(Nested(64)).at(key)), true);

    // 65 is the first depth past the limit; at 20'000 the refusal must still arrive as an
    // exception, not as an exhausted stack.
    for (const int depth : {65, 20'000}) {
        try {
            Read(Nested(depth));
            ADD_FAILURE() << depth;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::EndsWith("is of no use: it is nested more than 64 deep.")) << depth;
        }
    }
}

}  // namespace
