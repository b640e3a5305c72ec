#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The lines that hold `words` among those that the call logs.
template <class Call>
std::vector<std::string> LoggedLines(std::string_view words, Call call) {
    testing::internal::CaptureStderr();
    call();
    std::istringstream log(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (line.find(words) != std::string::npos) lines.push_back(line);
    }
    return lines;
}
