/*
 * Wraps a Detour path corridor: a position, a target and the chain of polygons between them.
 * HeadFor searches for a new chain, MoveTo shifts its near end, CutCorners shortens it and
 * WayAhead measures it. The mesh is shared, not borrowed, because the polygon references mean
 * something only in the mesh they came from.
 */
#include "engine/navigation/nav_corridor.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace engine {
namespace {

constexpr int MOST_POLYGONS = 512;
constexpr int MOST_CORNERS = 64;
constexpr float SIGHT = 6;  // units

/// The turns that lie ahead. The last is the goal, unless that is all but reached.
struct Corners {
    Corners(dtPathCorridor& corridor, const NavMesh& mesh) {
        unsigned char flags[MOST_CORNERS];
        dtPolyRef polygons[MOST_CORNERS];
        count = corridor.findCorners(points, flags, polygons, MOST_CORNERS, mesh.Query(), mesh.Filter());
    }

    const float* operator[](int index) const { return points + 3 * index; }

    float points[3 * MOST_CORNERS];
    int count;
};

}  // namespace

NavCorridor::NavCorridor(std::shared_ptr<const NavMesh> mesh, Vec2 position)
    : _mesh(std::move(mesh)), _corridor(std::make_unique<dtPathCorridor>()) {
    const NavMesh::Spot spot = _mesh->Nearest(position);
    const glm::vec3 start = ToDetour(spot.point);
    // Detour wants a path strictly shorter than the capacity, so the extra place lets HeadFor
    // store a full 512 polygons.
    _corridor->init(MOST_POLYGONS + 1);
    _corridor->reset(spot.polygon, &start.x);
}

NavCorridor::~NavCorridor() = default;

Vec2 NavCorridor::Position() const { return FromDetour(_corridor->getPos()); }

Vec2 NavCorridor::Goal() const { return FromDetour(_corridor->getTarget()); }

void NavCorridor::HeadFor(Vec2 point) {
    const NavMesh::Spot spot = _mesh->Nearest(point);
    const glm::vec3 wanted = ToDetour(spot.point);
    dtPolyRef polygons[MOST_POLYGONS] = {_corridor->getFirstPoly()};
    int count = 0;
    _mesh->Query()->findPath(polygons[0], spot.polygon, _corridor->getPos(), &wanted.x, _mesh->Filter(), polygons,
                             &count, MOST_POLYGONS);
    // If the search finds nothing, the chain is still the polygon the walker stands on, which was
    // put in first.
    count = std::max(count, 1);

    glm::vec3 goal = wanted;
    // The chain stops short when the point is cut off or the search hits a limit. The goal then
    // becomes the point of the last polygon's edge that is nearest to the one wanted.
    if (polygons[count - 1] != spot.polygon)
        _mesh->Query()->closestPointOnPolyBoundary(polygons[count - 1], &wanted.x, &goal.x);
    _corridor->setCorridor(&goal.x, polygons, count);
    CutCorners();
}

NavCorridor::Way NavCorridor::WayAhead() const {
    const Corners corners(*_corridor, *_mesh);
    Way way{corners.count > 0 ? FromDetour(corners[0]) : Goal()};
    Vec2 from = Position();
    for (int i = 0; i < corners.count; ++i) {
        const Vec2 to = FromDetour(corners[i]);
        way.length += Distance(std::exchange(from, to), to);
    }
    // Adds nothing when the last corner is the goal. Otherwise it covers the rest in a straight
    // line, as when the goal is too near to be listed as a corner.
    way.length += Distance(from, Goal());
    return way;
}

void NavCorridor::MoveTo(Vec2 position) {
    const glm::vec3 to = ToDetour(position);
    _corridor->movePosition(&to.x, _mesh->Query(), _mesh->Filter());
}

void NavCorridor::CutCorners() {
    const Corners corners(*_corridor, *_mesh);
    if (corners.count < 2) return;
    // Detour stretches its ray to the range it is given, so the range ends at the corner: one 2
    // units away gets a ray of 2, not 6.
    const float distance = std::min(SIGHT, Distance(Position(), FromDetour(corners[1])));
    _corridor->optimizePathVisibility(corners[1], distance, _mesh->Query(), _mesh->Filter());
}

}  // namespace engine
