#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace bake {

/// A rectangle of pixels, from its top left corner.
struct PixelRect {
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// Pixels as cairo keeps them: ARGB, with the colours multiplied by alpha.
struct Image {
    glm::ivec2 size;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    explicit Image(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    /// All that is not clear, and one clear pixel round it where there is room. Its size is 0 if all is clear.
    PixelRect InkBounds() const;
    Image Crop(PixelRect rect) const;

    /// Copies another image in, and repeats its edge pixels outward so that filtering never meets a neighbour.
    void Paste(const Image& other, glm::ivec2 corner, int padding);

    std::string ToPng() const;
};

}  // namespace bake
