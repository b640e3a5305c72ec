#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/render/texture.h"

/// Pictures that come from outside the game's own files: the photos in the data folder, and what the web serves.
/// Their size is read from the header before anything is decoded, so that a small file that declares a huge picture
/// costs nothing. What is not a whole PNG or JPEG, or is larger than MOST_SIDE, is refused: it gives null and one
/// warning, which names it and says why.
namespace engine::OutsidePicture {

/// The most pixels a side may have. What comes from outside is a photo of 800 x 450, or a banner, an icon or a popup
/// picture of the maker's service, none of them near this size; no screen that the game fills is wider (a 4K one has
/// 3840), and it keeps a picture under 16.8 million pixels, 64 MiB once decoded.
constexpr int MOST_SIDE = 4096;

/// A PNG or JPEG; `origin` (an address, say) names it in the log.
TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string_view origin);
TexturePtr ReadFile(const std::filesystem::path& file);

}  // namespace engine::OutsidePicture
