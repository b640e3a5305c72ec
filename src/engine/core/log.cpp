/*
 * Prints log lines to standard error and hands errors on to the Trace as well. Formatted lines and
 * caught exceptions both end up in Write, which puts the current Place before an error.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/trace.h"

namespace engine {
namespace {

Log::Level lowestPrinted = Log::Level::Info;
// Per thread, so a file loaded on one thread does not label the errors of another.
thread_local std::string currentPlace;

void Print(Log::Level level, std::string_view line) {
    // Indexed by Log::Level, so the order must match that enum.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = [] {
        spdlog::logger made("velvetpaw", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        // Lets everything through, which leaves lowestPrinted as the one filter.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    if (level >= lowestPrinted)
        logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace

void Log::SetLevel(Level level) { lowestPrinted = level; }

void Log::Write(Level level, std::string_view line) {
    if (level != Level::Error) return Print(level, line);
    std::string error = currentPlace.empty() ? std::string(line) : fmt::format("{}: {}", currentPlace, line);
    Print(level, error);
    Trace::Add(Trace::Kind::Error, std::move(error));
}

void Log::WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    // Checked here too, so a line that won't be printed costs no formatting. Error is the highest
    // level and therefore passes.
    if (level >= lowestPrinted) Write(level, fmt::vformat(format, args));
}

void Log::CurrentException() {
    try {
        // Throws the handled exception again to learn its type. Outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Error, exception.what());
    } catch (...) {
        Write(Level::Error, "an unknown exception");
    }
}

// An inner place replaces the outer one rather than adding to it, and the destructor puts the
// outer back. Places must therefore end in reverse order.
Log::Place::Place(std::string place) : _outer(std::exchange(currentPlace, std::move(place))) {}

Log::Place::~Place() { currentPlace = std::move(_outer); }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = full ? full.get() : type.name();
    // Looks for the scope before the first '<', so that template arguments don't count:
    // "engine::Callback<engine::Owner>" becomes "Callback<engine::Owner>".
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace engine
