/*
 * Turns outlines of floor and obstacles into a polygon mesh and finds the nearest walkable points
 * on it. Build paints the outlines onto a grid, hands the walkable cells to Recast as one flat
 * layer, and goes through regions, contours and polygons to a single Detour tile. Each step reads
 * the result of the one before, so their order is fixed. A library call that reports failure
 * throws, whereas a plan that leaves nothing to walk on gives null.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/outline.h"

namespace engine {
namespace {

constexpr float CELL_HEIGHT = 0.001f;  // the floor is flat
constexpr int HEADROOM = 3;            // cells; the least that Recast takes
constexpr int CLIMB = 1;
/// Smaller pockets between obstacles are left out, since whoever landed in one could not get away.
constexpr float SMALLEST_ISLAND = 0.5f;  // square units
constexpr float SMALLEST_REGION = 4;     // square units; smaller ones are merged
constexpr float OUTLINE_ERROR = 0.9f;    // cells
constexpr float LONGEST_EDGE = 3;        // units; long slivers mislead the path search
// Limits how much of the mesh one path search can explore; when the nodes run out, Detour returns
// the best partial path.
constexpr int SEARCH_NODES = 2048;
constexpr unsigned short WALKABLE = 1;

// Pairs a Recast object with its own release function, so that it is freed even when Require
// throws further on.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* allocated, void (*release)(T*)) {
    return {allocated, release};
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The walkable mesh could not be built");
}

/// The floor as square cells, with a border of unwalkable ones.
struct Grid {
    // The origin moves out by one cell and the size grows by two, which puts the border on every
    // side: 4 x 2 units in cells of 0.5 make 8 x 4 cells, and 10 x 6 with the border.
    Grid(const Rect& bounds, float cellSize)
        : origin(bounds.min - cellSize),
          cellSize(cellSize),
          size(glm::ivec2(glm::ceil(bounds.Size() / cellSize)) + 2),
          walkable(size.x * size.y) {}

    void Paint(std::span<const Vec2> outline, bool value) {
        const Rect bounds = Outline::Bounds(outline);
        // Clamped because an obstacle may reach past the floor that the grid was measured from.
        const glm::ivec2 first = glm::max(glm::ivec2((bounds.min - origin) / cellSize), 0);
        const glm::ivec2 last = glm::min(glm::ivec2((bounds.max - origin) / cellSize), size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                // A cell is judged by its center alone, so an outline that slips between centers
                // changes nothing.
                if (Outline::Contains(outline, origin + (Vec2(x, y) + 0.5f) * cellSize))
                    walkable[y * size.x + x] = value;
            }
        }
    }

    int Cells(float length) const { return static_cast<int>(std::lround(length / cellSize)); }
    // Divides by the cell size here and once more in Cells: 0.5 square units in cells of 0.1 give
    // 5, then 50 cells.
    int CellsInArea(float area) const { return Cells(area / cellSize); }

    Vec2 origin;
    float cellSize;
    glm::ivec2 size;
    // Row by row from the bottom left. It is sized from size, so it must stay declared after it.
    std::vector<bool> walkable;
};

// Needs at least one area. Obstacles are painted last, so they win wherever they overlap a floor,
// and they do not enlarge the grid.
Grid PaintFloor(const NavMesh::Plan& plan) {
    Rect bounds = Outline::Bounds(plan.areas.front());
    for (const auto& area : plan.areas) bounds = bounds.Union(Outline::Bounds(area));
    Grid grid(bounds, plan.cellSize);
    for (const auto& area : plan.areas) grid.Paint(area, true);
    for (const auto& obstacle : plan.obstacles) grid.Paint(obstacle, false);
    return grid;
}

void FindRegions(rcContext& context, const Grid& grid, float margin, rcCompactHeightfield& regions) {
    const glm::vec3 min = ToDetour(grid.origin);
    // Raised by one unit because the heightfield needs some height above the flat floor.
    const glm::vec3 max = ToDetour(grid.origin + Vec2(grid.size) * grid.cellSize) + glm::vec3(0, 1, 0);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, grid.size.x, grid.size.y, &min.x, &max.x, grid.cellSize, CELL_HEIGHT));
    for (int y = 0; y < grid.size.y; ++y) {
        for (int x = 0; x < grid.size.x; ++x) {
            // Unwalkable cells get no span at all, which makes them holes that Recast treats as
            // edges.
            if (grid.walkable[y * grid.size.x + x])
                Require(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, CLIMB));
        }
    }
    Require(rcBuildCompactHeightfield(&context, HEADROOM, CLIMB, *field, regions));
    // Shrinks the floor before regions are formed, so that a gap closed by the margin really parts
    // them. A margin of 0.1 with cells of 0.05 takes 2 cells off each edge.
    Require(rcErodeWalkableArea(&context, grid.Cells(margin), regions));
    Require(rcBuildDistanceField(&context, regions));
    Require(rcBuildRegions(&context, regions, 0, grid.CellsInArea(SMALLEST_ISLAND), grid.CellsInArea(SMALLEST_REGION)));
}

std::shared_ptr<const NavMesh> MakeSearchable(rcPolyMesh& polygons) {
    // Detour's default filter passes only polygons with some flag set; with flags of 0 no search
    // would find them.
    std::fill_n(polygons.flags, polygons.npolys, WALKABLE);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .walkableHeight = 1,
                               .walkableClimb = 1,
                               .cs = polygons.cs,
                               .ch = polygons.ch};
    std::ranges::copy(polygons.bmin, tile.bmin);
    std::ranges::copy(polygons.bmax, tile.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    return std::make_shared<NavMesh>(data, size);
}

}  // namespace

std::shared_ptr<const NavMesh> NavMesh::Build(const Plan& plan) {
    // PaintFloor reads the first area, so this has to come before it.
    if (plan.areas.empty()) return nullptr;
    const Grid grid = PaintFloor(plan);
    if (std::ranges::count(grid.walkable, true) == 0) return nullptr;

    rcContext context(false);
    const auto regions = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindRegions(context, grid, plan.margin, *regions);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *regions, OUTLINE_ERROR, grid.Cells(LONGEST_EDGE), *contours));
    // The margin and the smallest island can use up all the painted cells. That is a valid
    // outcome, not a failure, hence null and no throw.
    if (contours->nconts == 0) return nullptr;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons->npolys > 0 ? MakeSearchable(*polygons) : nullptr;
}

NavMesh::NavMesh(unsigned char* tile, int size)
    : _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()) {
    // With this flag the mesh frees the tile's data when it is destroyed, so the caller must not.
    Require(dtStatusSucceed(_mesh->init(tile, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_query->init(_mesh.get(), SEARCH_NODES)));
}

// Defined here, where the Detour types are complete, as unique_ptr needs to delete them.
NavMesh::~NavMesh() = default;

NavMesh::Spot NavMesh::Nearest(Vec2 point) const {
    constexpr float FARTHEST = 1e5f;
    const glm::vec3 center = ToDetour(point);
    // Detour searches a box, so a find counts only if nothing outside the box could be nearer.
    for (float reach = 0.5f; reach < FARTHEST; reach *= 4) {
        const glm::vec3 box(reach);
        dtPolyRef polygon = 0;
        float nearest[3] = {};
        _query->findNearestPoly(&center.x, &box.x, _filter.get(), &polygon, nearest);
        // In a box of reach 2, a find in the corner may be 2.5 away while another lies 2.2 away,
        // just outside. It is refused, and the box of 8 decides.
        if (polygon != 0 && Distance(FromDetour(nearest), point) <= reach) return {FromDetour(nearest), polygon};
    }
    throw std::invalid_argument(fmt::format("({}, {}) is nowhere near the walkable mesh", point.x, point.y));
}

}  // namespace engine
