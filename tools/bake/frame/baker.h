#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/frame/stage.h"

namespace bake {

/// The folders that a bake works in.
struct Folders {
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path cache;  // empty for none
};

/// How a bake went.
struct Report {
    int ran = 0;
    int upToDate = 0;
    std::vector<std::string> errors;  // each "file:line: reason"
};

/// Brings the output folder up to date with the sources: runs the jobs whose inputs have changed, and removes the
/// files that no job makes any longer.
Report Bake(const Folders& folders, const std::vector<Stage>& stages = RegisteredStages());

}  // namespace bake
