// Baked atlases. Each source drawing gives one index and its pages, so that a change rebakes only that drawing:
//
//   atlases/<atlas>/<source>.json     every index in the folder feeds the atlas; <atlas> may hold slashes
//   atlases/<atlas>/<source>.0.png    straight alpha, at most 4096 px a side where the pictures allow, any size
//
//   {"scale": 1.5,                                       page pixels a design pixel
//    "pages": [{"file": "toys.0.png", "size": [1024, 600],
//               "cover": "0012..."}],                    Texture::CoverMap; default: measured at the first drawing
//    "pictures": {"box_0": {"page": 0,
//                           "rect": [4, 4, 170, 150],    x, y, width, height on the page, from its top left
//                           "size": [120, 110],          design pixels, before trimming
//                           "trim": [5, 9],              page pixels cut from the left and the top; default 0
//                           "pivot": [0.5, 0],           fraction of size from the BOTTOM left; default the centre
//                           "border": [8, 8, 8, 8]}}}    design pixels: left, bottom, right, top; default none
//
// Every rect has ATLAS_PADDING pixels of its own all round, filled by repeating its edge pixels. Trimming leaves one
// clear pixel on each side that it cuts. The picture above is named "<atlas>/box_0"; picture names hold no slash.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

inline constexpr float DEFAULT_ATLAS_SCALE = 1.5f;
inline constexpr int ATLAS_PADDING = 4;

namespace Atlas {

/// Every picture of an atlas, ordered by name; none when there is no such atlas.
std::vector<Picture> Pictures(std::string_view atlas);

/// The picture "atlas/picture", or an empty one.
Picture Find(std::string_view name);

/// The atlases whose names hold no slash, sorted.
std::vector<std::string> Names();

/// Forgets the atlases read so far. Their pages live on only in the pictures that somebody still holds.
void UnloadUnused();

/// Reads one atlas folder without caching it. This needs no running engine.
std::vector<Picture> ReadFolder(const std::filesystem::path& folder, std::string_view atlas);

}  // namespace Atlas
}  // namespace engine
