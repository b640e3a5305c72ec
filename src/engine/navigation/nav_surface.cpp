/*
 * Gathers the scene's enabled shapes into a plan, has a mesh built from it and notes the surface
 * as the one in use. Build takes a snapshot: shapes that move or change afterwards count only when
 * it runs again. Agents then notice the new mesh because its pointer differs from the one they
 * hold.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/outline.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr int ELLIPSE_CORNERS = 16;

struct LastBuilt {
    Ref<NavSurface> surface;
};

}  // namespace

REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavObstacle);
REGISTER_COMPONENT(NavSurface);

void NavShape::Describe(Fields& fields) { fields("size", size)("offset", offset)("round", round)("points", points); }

// Points win over round, and round over the rectangle; with points given, size plays no part.
std::vector<Vec2> NavShape::WorldOutline() const {
    std::vector<Vec2> outline = !points.empty() ? points
                                : round         ? Outline::OfEllipse(size / 2.0f, ELLIPSE_CORNERS)
                                                : Outline::OfRect(Rect::FromCenter({}, size));
    return Outline::Transformed(std::move(outline), offset, Object()->WorldMatrix());
}

Ref<NavSurface> NavSurface::Current() {
    const Ref<NavSurface> surface = PerRun<LastBuilt>().surface;
    // Does not fall back on a surface built earlier: while the last one is disabled, there is
    // none.
    return surface && surface->IsActiveAndEnabled() ? surface : nullptr;
}

void NavSurface::Describe(Fields& fields) { fields("margin", _margin)("cellSize", _cellSize); }

void NavSurface::Build() {
    NavMesh::Plan plan{.margin = _margin, .cellSize = _cellSize};
    for (const Ref<NavShape> shape : Scenes::FindComponents<NavShape>()) {
        // Whatever shape is not a NavArea counts as an obstacle.
        if (shape->IsEnabled()) (shape.As<NavArea>() ? plan.areas : plan.obstacles).push_back(shape->WorldOutline());
    }
    _mesh = NavMesh::Build(plan);
    // Noted even when the mesh came out null, so an earlier surface is replaced in that case too.
    PerRun<LastBuilt>().surface = this;
}

std::optional<Vec2> NavSurface::SamplePosition(Vec2 point, float maxDistance) const {
    if (!_mesh) return std::nullopt;
    const Vec2 nearest = _mesh->Nearest(point).point;
    // The limit is applied after the search, and a point at exactly maxDistance still counts.
    return Distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

}  // namespace engine
