/*
 * Measures and draws fragments of SVG markup through librsvg and cairo. Both entry points have
 * Load wrap the fragment in an svg element whose viewBox is an area in the drawing's coordinates
 * and whose width and height are in pixels. The area that Measure returns can be handed to
 * Rasterize, which stretches it over the whole image. Errors reported by librsvg come out as
 * std::runtime_error.
 */
#include "bake/pictures/rasterizer.h"

#include <librsvg/rsvg.h>

namespace bake::svg {

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr double MARGIN = 3;
constexpr double LOOSE_MARGIN = 48;  // the measure leaves out blurs and the outlines of letters

// Takes ownership of the error. The message is copied first, because freeing the error frees its
// text too.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

Handle Load(const std::string& markup, const Area& area, glm::ivec2 size) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none" overflow="visible">{}</svg>)",
                    size.x, size.y, area.corner.x, area.corner.y, area.size.x, area.size.y, markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    ThrowIfSet(error);
    return handle;
}

}  // namespace

Area Measure(const std::string& markup) {
    const RsvgRectangle viewport{0, 0, 16, 16};
    // A 16 by 16 view on 16 by 16 pixels makes one pixel one unit, so the ink comes back in the
    // drawing's own coordinates. The visible overflow set in Load lets it reach beyond that
    // square.
    const Handle handle = Load(markup, {{0, 0}, {16, 16}}, {16, 16});
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    const bool loose = markup.find("<filter") != std::string::npos || markup.find("<text") != std::string::npos;
    const double margin = loose ? LOOSE_MARGIN : MARGIN;
    // The margin goes on both sides: ink from 10 with width 20 and margin 3 gives corner 7 and
    // size 26.
    return {glm::dvec2(ink.x, ink.y) - margin, glm::dvec2(ink.width, ink.height) + 2 * margin};
}

Image Rasterize(const std::string& markup, const Area& area, glm::ivec2 size) {
    const Handle handle = Load(markup, area, size);
    Image image(size);
    // Cairo draws straight into the image's pixels, four bytes each, so the image has to outlive
    // the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the error is looked at, so a failed drawing does not leak them.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    return image;
}

}  // namespace bake::svg
