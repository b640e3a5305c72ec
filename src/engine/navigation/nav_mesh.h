#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// A finished walkable mesh, made by Recast and searched by Detour. Internal to the engine.
class NavMesh {
public:
    /// What to make it from: outlines in the world.
    struct Plan {
        std::vector<std::vector<Vec2>> areas;
        std::vector<std::vector<Vec2>> obstacles;
        float margin;
        float cellSize;
    };

    /// A walkable point and the polygon that holds it.
    struct Spot {
        Vec2 point;
        unsigned polygon;
    };

    /// Null when nothing is left to walk on.
    static std::shared_ptr<const NavMesh> Build(const Plan& plan);

    /// Takes over a tile made by dtCreateNavMeshData.
    NavMesh(unsigned char* tile, int size);
    ~NavMesh();

    /// The nearest, however far away that is.
    Spot Nearest(Vec2 point) const;

    dtNavMeshQuery* Query() const { return _query.get(); }
    const dtQueryFilter* Filter() const { return _filter.get(); }

private:
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
};

/// Detour's ground is its x-z plane.
inline glm::vec3 ToDetour(Vec2 point) { return {point.x, 0, point.y}; }
inline Vec2 FromDetour(const float* point) { return {point[0], point[2]}; }

}  // namespace engine
