/*
 * Works on pixels in memory: finds the part that holds ink, cuts it out, sets it on a page with
 * its edges repeated, and turns a page into PNG bytes. The rectangle from InkBounds lies within
 * the image, so Crop can take it as it is. Crop and Paste check no bounds themselves.
 */
#include "bake/pictures/image.h"

#include <cairo.h>

namespace bake {

namespace {

constexpr std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

}  // namespace

PixelRect Image::InkBounds() const {
    glm::ivec2 low = size;
    glm::ivec2 high(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (AlphaOf(At(x, y)) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    // Ink in columns 3 to 5 of a 10 wide image gives corner 2 and, as high + 2 is the end just
    // past the clear pixel, size 7 - 2 = 5.
    low = glm::max(low - 1, 0);
    return {low, glm::min(high + 2, size) - low};
}

Image Image::Crop(PixelRect rect) const {
    Image part(rect.size);
    for (int y = 0; y < rect.size.y; ++y) {
        for (int x = 0; x < rect.size.x; ++x) part.At(x, y) = At(rect.corner.x + x, rect.corner.y + y);
    }
    return part;
}

void Image::Paste(const Image& other, glm::ivec2 corner, int padding) {
    // The padding lies outside the corner, so the page needs that much room on all four sides.
    for (int y = -padding; y < other.size.y + padding; ++y) {
        const int row = std::clamp(y, 0, other.size.y - 1);
        for (int x = -padding; x < other.size.x + padding; ++x) {
            At(corner.x + x, corner.y + y) = other.At(std::clamp(x, 0, other.size.x - 1), row);
        }
    }
}

std::string Image::ToPng() const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));  // only read
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    const auto append = [](void* png, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    // The status is already read, so the surface can go before the throw.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

}  // namespace bake
