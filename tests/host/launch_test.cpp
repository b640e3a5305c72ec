/*
 * Starts the built programs as child processes and checks what a player meets on the command line:
 * exit codes, errors of one line, the flags in the help and the manual page, and the save that is
 * left behind. Saves go to temporary folders, so the player's own is not touched. The readers of
 * locales and times are called directly, without a process.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/prefs/pref_store.h"
#include "host/command_line.h"
#include "support/child_process.h"

using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

std::string Program(const char* name) { return engine::ExecutableFolder() / name; }

TEST(LaunchTest, WhatStopsTheGameIsSaidInOneSentence) {
    const TemporaryFolder folder;
    // Stays open to the end of the test, so that the case with this data folder finds it in use.
    const engine::PrefStore otherCopy(folder / "busy");
    // Serves twice: as broken JSON, and as a parent that is no folder, below which a data folder
    // cannot be made.
    std::ofstream(folder / "bad.json") << "{";
    std::ofstream deep(folder / "deep.json");
    // Each level is closed again below, so the text is well formed and nothing but its depth can
    // be refused.
    for (int i = 0; i < 20'000; ++i) deep << R"({"a":)";
    deep << "1" << std::string(20'000, '}') << std::flush;
    std::filesystem::create_directory(folder / "bin");
    // The program is copied alone, so that this copy finds no assets.
    std::filesystem::copy(Program("velvetpaw"), folder / "bin");

    const struct {
        std::string says;
        Words flags;
        Words variables = {"LANG=C"};
        std::string program = Program("velvetpaw");
    } cases[] = {
        {"no display", {}},
        {"no display", {}, {"DISPLAY=:9876"}},
        // Without OpenGL ES 3 the game draws in memory, unless OpenGL is asked for.
        {"OpenGL ES 3", {}, {"SDL_VIDEODRIVER=dummy", "VELVETPAW_DRAWING=gl"}},
        {"assets are missing", {}, {"LANG=C"}, folder / "bin/velvetpaw"},
        {"--purr", {"--purr"}},
        {"--size", {"--size", "1280"}},
        {"pixels", {"--size", "0x720"}},
        {"not valid JSON", {"--settings", folder / "bad.json"}},
        {"nested more than 64 deep", {"--settings", folder / "deep.json"}},
        {"cannot be read", {"--settings", folder / "none.json"}},
        {"cannot be written", {"--data-dir", folder / "bad.json/data"}},
        {"Another copy", {"--data-dir", folder / "busy"}},
    };
    for (const auto& [says, flags, variables, program] : cases) {
        // Clearing the environment keeps the tester's own display and settings out of the game,
        // and HOME sends the default data folder into the temporary one.
        Words command = {"env", "-i", "HOME=" + folder.Path().string()};
        command.insert(command.end(), variables.begin(), variables.end());
        command.insert(command.end(), {program, "--scene", "EngineDemo"});
        command.insert(command.end(), flags.begin(), flags.end());
        ChildProcess game(command);
        EXPECT_EQ(game.Wait(), 1) << says;
        EXPECT_THAT(game.Errors(), HasSubstr(says));
        // One newline means one line: a second message or a stack of causes would fail here.
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
    EXPECT_TRUE(std::filesystem::exists(folder / ".local/share/velvetpaw/prefs.db"));
}

TEST(LaunchTest, TheDriverProgramPlaysFromAFilledSaveAndCommitsAtTheEndOfItsInput) {
    const TemporaryFolder folder;
    const std::string key = "engine_demo_gifts_found";
    // This store is a temporary that closes at the end of the statement. If it stayed open, the
    // driver would find its data folder in use.
    engine::PrefStore(folder.Path()).Write({{key, 41}}, {key});

    // The tap finds one more gift, 41 + 1 = 42, and the wait holds the driver until that is on
    // screen. Then its input ends, which must save the result and exit with 0.
    ChildProcess driver({Program("velvetpaw-drive"), "--data-dir", folder.Path(), "--scene", "EngineDemo"},
                        R"({"do":"tap","name":"CallButton"}
                           {"do":"wait","text":"found: 42"})");
    EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
    EXPECT_THAT(driver.Output(), HasSubstr(R"("sounds":["contents_coins"])"));
    EXPECT_EQ(engine::PrefStore(folder.Path()).Read(), (engine::PrefMap{{key, 42}}));
}

/// Each word that starts with a dash and a letter, such as --data-dir or -h.
std::set<std::string> FlagsIn(const std::string& text) {
    // The first group wants the start of the text, a blank, a comma, [ or | before the dash, so
    // the hyphen within a word gives no flag. The second group is the flag alone.
    static const std::regex flag(R"((^|[\s,\[|])(--?[a-z][a-z-]*))");
    std::set<std::string> flags;
    for (std::sregex_iterator match(text.begin(), text.end(), flag); match != std::sregex_iterator(); ++match) {
        flags.insert((*match)[2]);
    }
    return flags;
}

TEST(LaunchTest, TheManualPageDescribesTheFlagsThatHelpLists) {
    ChildProcess game({Program("velvetpaw"), "--help"});
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
    std::string page = ReadWholeFile(engine::ExecutableFolder() / "../../packaging/velvetpaw.6.in");
    // The page writes a dash as \- and the help does not. Erasing the backslash leaves the search
    // position on the dash, from where it goes on.
    for (size_t at = page.find("\\-"); at != page.npos; at = page.find("\\-", at)) page.erase(at, 1);

    // Without this check, two empty sets would pass as equal below.
    EXPECT_THAT(FlagsIn(game.Output()), testing::Contains("--data-dir"));
    EXPECT_EQ(FlagsIn(page), FlagsIn(game.Output()));
}

TEST(LaunchTest, ReadsLocalesAndTimes) {
    const std::pair<const char*, const char*> languages[] = {
        {"de_AT.UTF-8", "de"}, {"C.UTF-8", "en"}, {"zh-TW", "zh_TW"}, {"ca@valencia", "ca"}};
    for (const auto& [locale, language] : languages) EXPECT_EQ(host::LanguageOfLocale(locale), language);

    // One day and one second: 86,400 + 1.
    EXPECT_EQ(host::ParseUtcTime("1970-01-02T00:00:01Z").time_since_epoch(), std::chrono::seconds(86'401));
    // In order: no time at all, a day that February lacks, text after the Z, and a well-formed
    // time that is refused for its year.
    for (const char* bad : {"tomorrow", "2026-02-30T10:00:00Z", "2026-03-01T10:00:00Zoo", "9999-01-01T00:00:00Z"}) {
        EXPECT_THROW(host::ParseUtcTime(bad), std::runtime_error) << bad;
    }
}

}  // namespace
