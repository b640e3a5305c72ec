#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace bake {

/// Where rectangles lie on the pages of an atlas.
struct Packing {
    struct Place {
        int page = 0;
        glm::ivec2 corner;
    };
    std::vector<glm::ivec2> pageSizes;
    std::vector<Place> places;  // one for each rectangle, in their order
};

/// Packs rectangles onto few, tight pages. One that is too big for a common page gets a page of its own. Rectangles of
/// different groups never share a page.
Packing PackPages(const std::vector<glm::ivec2>& sizes, const std::vector<int>& groups = {});

}  // namespace bake
