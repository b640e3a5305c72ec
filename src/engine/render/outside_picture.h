#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/render/texture.h"

/// Pictures that come from outside the game's own files: the photos in the data folder, and what the web serves.
/// Their size is read from the header before anything is decoded, so that a small file that declares a huge picture
/// costs nothing. A picture that is refused gives null and one warning, which names it and says why.
namespace engine::OutsidePicture {

/// The most pixels a side may have. No screen that the game fills has more (a 4K one is 3840 wide), every graphics
/// chip takes a texture of this size, and it keeps a picture under 16.8 million pixels, 64 MiB once decoded.
constexpr int MOST_SIDE = 4096;

/// A PNG or JPEG; `origin` (an address, say) names it in the log.
TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string_view origin);
TexturePtr ReadFile(const std::filesystem::path& file);

}  // namespace engine::OutsidePicture
