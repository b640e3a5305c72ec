#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/frame/job.h"
#include "bake/pictures/rasterizer.h"

namespace bake {

/// One picture that an SVG file asks for.
struct PictureSource {
    std::string atlas;
    std::string id;       // its group's id
    std::string palette;  // empty for the picture as it is with the file's first palette
    Location where;
    std::string markup;  // plain SVG

    double scale = 1;                 // page pixels a pixel of the drawing
    std::optional<svg::Area> rect;    // its exact rectangle, if that is not just the bounds of its ink
    std::optional<glm::dvec2> pivot;  // in the drawing, y down
    glm::dvec2 anchor{0.5};           // without a pivot: the share of its size from the top left
    std::vector<double> border;       // left, bottom, right, top; empty unless it is sliced

    /// Its name in the atlas: "id" or "id@palette".
    std::string Name() const { return palette.empty() ? id : id + "@" + palette; }
};

/// Every picture of an SVG file, in the file's order. Nothing is drawn yet. The job notes the other files that it
/// reads.
std::vector<PictureSource> ListPictures(const Source& source, Job& job);

}  // namespace bake
