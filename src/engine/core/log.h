#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// The log, on standard error. Every error also goes to the Trace, where tests and the driver see it.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are not printed. The default is Info.
void SetLevel(Level level);
void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception that is being handled as an error.
void CurrentException();

/// While it lives, every error begins with this text: the place in a source file that is being loaded.
class Place {
public:
    explicit Place(std::string place);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

private:
    std::string _outer;
};

}  // namespace Log

/// Makes a call whose exception is logged and goes no further.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException();
    }
}

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
