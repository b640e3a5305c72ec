#include "bake/pictures/page_packer.h"

#include <stb_rect_pack.h>

#include <bit>
#include <map>

namespace bake {

namespace {

constexpr int kPageSide = 4096;
/// A backdrop gets a page of its own, so that showing it does not load the other themes' too.
constexpr int kLargestSharedArea = 600'000;
constexpr int kLongestSharedSide = 2048;

/// Wide enough for the widest rectangle, and about square when all fit on it.
int PageWidth(const std::vector<stbrp_rect>& rects) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += static_cast<double>(rect.w) * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    constexpr double kSlack = 1.3;
    return std::clamp(static_cast<int>(std::sqrt(area * kSlack)), widest, kPageSide);
}

/// Adds a page, and takes the rectangles that fit on it out of the list.
void FillPage(std::vector<stbrp_rect>& rects, Packing& packing) {
    const int width = PageWidth(rects);
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    const int page = static_cast<int>(packing.pageSizes.size());
    glm::ivec2& used = packing.pageSizes.emplace_back();
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        packing.places[rect.id] = {page, {rect.x, rect.y}};
        used = glm::max(used, {rect.x + rect.w, rect.y + rect.h});
    }
    std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
}

}  // namespace

Packing PackPages(const std::vector<glm::ivec2>& sizes, const std::vector<int>& groups) {
    Packing packing;
    packing.places.resize(sizes.size());
    std::map<int, std::vector<stbrp_rect>> rectsOfGroups;
    for (int index = 0; index < std::ssize(sizes); ++index) {
        const glm::ivec2 size = sizes[index];
        if (std::max(size.x, size.y) > kLongestSharedSide || size.x * size.y > kLargestSharedArea) {
            packing.places[index].page = static_cast<int>(packing.pageSizes.size());
            packing.pageSizes.push_back(size);
        } else {
            rectsOfGroups[groups.empty() ? 0 : groups[index]].push_back({.id = index, .w = size.x, .h = size.y});
        }
    }
    for (auto& [group, rects] : rectsOfGroups) {
        while (!rects.empty()) FillPage(rects, packing);
    }
    for (glm::ivec2& size : packing.pageSizes) {
        size += size % 2;  // the game may keep a page at half its size
        // Without a graphics card, pages with a side of a power of two draw with programs of their own.
        size += glm::ivec2(std::has_single_bit(static_cast<unsigned>(size.x)),
                           std::has_single_bit(static_cast<unsigned>(size.y))) *
                2;
    }
    return packing;
}

}  // namespace bake
