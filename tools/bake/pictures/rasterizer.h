#pragma once

#include <string>

#include "bake/pictures/image.h"

namespace bake::svg {

/// A rectangle in a drawing's own coordinates, y down.
struct Area {
    glm::dvec2 corner;
    glm::dvec2 size;
};

/// An area that holds all that the markup draws, perhaps with room to spare.
Area Measure(const std::string& markup);

/// Draws an area of the markup so that it fills an image of that size exactly.
Image Rasterize(const std::string& markup, const Area& area, glm::ivec2 size);

}  // namespace bake::svg
