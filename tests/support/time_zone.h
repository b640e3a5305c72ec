#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process into a time zone, written as for the TZ variable, for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", zone, true);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() {
        _before ? setenv("TZ", _before->c_str(), true) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _before;
};
