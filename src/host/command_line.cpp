/*
 * Turns command lines and environment variables into options for the windowed game and for the
 * driver without a window. Both share one set of flags, whose callbacks write straight into the
 * options while CLI11 parses. Bad input is thrown as an exception with a readable message, which
 * ReportingFailure prints before it gives a failing exit code. An empty result means that the
 * command line asked only for help or the version.
 */
#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 8192;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, in the usual POSIX order: LC_ALL=C
        // gives "en" even if LANG names German.
        if (!Environment(name).empty()) return LanguageOfLocale(Environment(name));
    }
    return "en";
}

fs::path DefaultDataFolder() {
    // A relative path is ignored, as the XDG convention asks. An unset variable gives an empty
    // path, which is not absolute either.
    if (const fs::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "velvetpaw";
    if (const fs::path home = Environment("HOME"); !home.empty()) return home / ".local/share/velvetpaw";
    throw std::runtime_error("There is no home folder to save the game in; name a folder with --data-dir.");
}

template <class Read>
CLI::Option* AddOption(CLI::App& app, const char* flag, const char* valueName, const char* help, Read read) {
    return app.add_option_function<std::string>(flag, read, help)->type_name(valueName);
}

// The callbacks hold a reference to the options, so these must live until parsing is over.
void AddSharedFlags(CLI::App& app, RunOptions& options) {
    app.set_version_flag("--version", "Velvetpaw " VELVETPAW_VERSION);
    AddOption(app, "--data-dir", "DIR", "Where the saved game and the photos live", [&](const std::string& folder) {
        // An empty folder is refused because ParseGameFlags reads an empty dataFolder as "none was
        // named".
        if (folder.empty()) throw std::runtime_error("--data-dir takes the name of a folder.");
        options.engine.dataFolder = fs::absolute(folder);
    });
    AddOption(app, "--size", "WxH", "The size of the window (1280x720)", [&](const std::string& size) {
        const glm::ivec2 parsed = ParseScreenSize(size);
        options.engine.width = parsed.x;
        options.engine.height = parsed.y;
    });
    AddOption(app, "--lang", "CODE", "The language, such as de, ja or zh_TW",
              [&](const std::string& code) { options.engine.language = LanguageOfLocale(code); });
    AddOption(app, "--settings", "FILE", "A JSON file of server addresses and other deployment values",
              [&](const std::string& file) { options.settings = engine::Settings::ReadFile(file); });
    app.add_option("--scene", options.scene, "Start in this scene instead of the logo")->type_name("NAME");
}

bool Parse(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        app.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (--help lists the flags).", error.what()));
    }
}

AdvertOutcome ParseAdvertOutcome(const std::string& text) {
    if (text == "reward") return AdvertOutcome::Reward;
    if (text == "close") return AdvertOutcome::Close;
    if (text == "fail") return AdvertOutcome::Fail;
    throw std::runtime_error(fmt::format("--advert takes reward, close or fail, not \"{}\".", text));
}

}  // namespace

glm::ivec2 ParseScreenSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    // The last %c finds trailing text: "1280x720" fills two fields and passes, "1280x720p" fills
    // three and "1280" one. Five characters a number keep the values well inside an int; signs and
    // extremes are left to RequireScreenSize.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2) {
        throw std::runtime_error(fmt::format("--size takes a size such as 1280x720, not \"{}\".", text));
    }
    RequireScreenSize(size.x, size.y);
    return size;
}

std::optional<DesktopOptions> ParseGameFlags(int argc, const char* const* argv) {
    DesktopOptions options;
    // Set before parsing, so that --lang can replace it.
    options.run.engine.language = SystemLanguage();
    options.run.engine.seed = std::random_device()();

    CLI::App app("Velvetpaw: hatch kittens, raise them and play with them. Escape goes back; F11 fills the screen.");
    AddSharedFlags(app, options.run);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--mute", options.mute, "Play without sound");
    if (!Parse(app, argc, argv)) return std::nullopt;

    // Looked up only after parsing, because it throws when there is no home folder, which must not
    // matter to someone who passed --data-dir.
    if (options.run.engine.dataFolder.empty()) options.run.engine.dataFolder = DefaultDataFolder();
    return options;
}

// The options passed in are the defaults, and flags overwrite them. Neither the system's language
// nor the home folder is consulted here, so --data-dir is required.
std::optional<RunOptions> ParseDriverFlags(int argc, const char* const* argv, RunOptions options) {
    CLI::App app("Plays Velvetpaw without a window: one JSON command a line in, one answer a line out.");
    AddSharedFlags(app, options);
    app.get_option("--data-dir")->required();
    app.add_option("--seed", options.engine.seed, "The seed of all chance (1)");
    AddOption(app, "--now", "TIME", "Where the wall clock starts (2026-03-01T10:00:00Z)",
              [&](const std::string& time) { options.engine.now = ParseUtcTime(time); });
    AddOption(app, "--advert", "reward|close|fail", "How a rewarded advert ends",
              [&](const std::string& outcome) { options.advert = ParseAdvertOutcome(outcome); });
    if (!Parse(app, argc, argv)) return std::nullopt;
    return options;
}

std::chrono::system_clock::time_point ParseUtcTime(const std::string& text) {
    constexpr int LAST_YEAR = 2200;  // the system clock's nanoseconds run out soon after
    std::tm time{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    const int year = time.tm_year + 1900;
    // Kept from before timegm, which normalizes the fields in place. "2026-02-30" becomes 2 March,
    // and the changed day gives it away.
    const int day = time.tm_mday;
    const std::time_t seconds = timegm(&time);  // rolls a day that the month lacks over into the next
    // strptime returns null on a mismatch and otherwise points past what it read, so anything left
    // over is an error too.
    if (!rest || *rest || time.tm_mday != day || year < 1970 || year > LAST_YEAR) {
        throw std::runtime_error(fmt::format("\"{}\" is not a time such as 2026-03-01T10:00:00Z.", text));
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

std::string LanguageOfLocale(const std::string& locale) {
    // Drops the encoding and the modifier first, so "C.UTF-8" is seen as "C" and gives "en".
    // "de_DE.UTF-8" becomes "de".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(name, '-', '_');
    if (name.empty() || name == "C" || name == "POSIX") return "en";
    // Chinese keeps its region, so "zh-TW" gives "zh_TW".
    return name.starts_with("zh") ? name : name.substr(0, name.find('_'));
}

void RequireScreenSize(int width, int height) {
    // The shorter side is held to the lower limit and the longer to the upper, which covers both
    // sides, negative numbers included.
    if (std::min(width, height) >= SMALLEST_SIDE && std::max(width, height) <= LARGEST_SIDE) return;
    throw std::runtime_error(
        fmt::format("Each side of the screen must be from {} to {} pixels long.", SMALLEST_SIDE, LARGEST_SIDE));
}

int ReportingFailure(const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace host
