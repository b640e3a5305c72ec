#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "host/game_run.h"

namespace host {

/// What the game's command line asks for.
struct DesktopOptions {
    RunOptions run;
    bool fullscreen = false;
    bool mute = false;
};

// Both give nothing when the flags asked for the help or the version, which is then printed.
// Both throw a sentence about a bad flag or a bad settings file.
std::optional<DesktopOptions> ParseGameFlags(int argc, const char* const* argv);
std::optional<RunOptions> ParseDriverFlags(int argc, const char* const* argv, RunOptions defaults);

/// Reads "2026-03-01T10:00:00Z", or throws.
std::chrono::system_clock::time_point ParseUtcTime(const std::string& text);

/// The language code of a locale name: "de" of "de_AT.UTF-8". Only Chinese keeps its region, which decides the script.
std::string LanguageOfLocale(const std::string& locale);

/// Reads "1280x720", or throws; as --size takes it.
glm::ivec2 ParseScreenSize(const std::string& text);

/// Throws unless the game can draw a screen of this size.
void RequireScreenSize(int width, int height);

/// Runs a program's body, and turns its exception into one line on standard error and a failing exit status.
int ReportingFailure(const std::function<void()>& body);

}  // namespace host
