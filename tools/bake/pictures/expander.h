#pragma once

#include <string>

#include "bake/pictures/drawing.h"

namespace bake::svg {

/// A picture as plain SVG that needs no other file.
struct Expanded {
    std::string markup;  // the content of an <svg> element
    bool usesPalette = false;
};

/// Writes out all that our drawings say in short: classes, colour names, copies, shading and reuse.
/// With an empty palette name the file's first is used, if it has any.
Expanded Expand(Drawings& drawings, const Element& picture, const std::string& palette);

}  // namespace bake::svg
