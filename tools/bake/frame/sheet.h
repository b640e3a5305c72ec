#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/frame/baker.h"

namespace bake {

/// What `velvetpaw-bake sheet NAME` asks for. The output folder has just been baked.
struct SheetRequest {
    std::string name;
    Folders folders;
    std::filesystem::path file;  // the PNG to write
    std::string only;            // if not empty, only the pictures or animations whose names hold this
    double zoom = 1;
    std::string skin;    // of a skeleton's filmstrips
    std::string attach;  // what a skeleton wears: "hair=hair_3,neck=neck_1"
};

/// Draws the sheet and returns true, or returns false if the name is not of its kind.
using SheetMaker = std::function<bool(const SheetRequest&)>;

/// A kind of sheet registers itself from its own file, as a stage does.
bool RegisterSheet(SheetMaker maker);

/// False if nothing has that name.
bool MakeSheet(const SheetRequest& request);

}  // namespace bake
