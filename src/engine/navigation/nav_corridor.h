#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"

class dtPathCorridor;

namespace engine {

/// A walker's place on a mesh, and the polygons that lead from there to its goal. Internal to the engine.
class NavCorridor {
public:
    struct Way {
        Vec2 nextCorner;
        float length = 0;  // all the way to the goal
    };

    /// Stands at the walkable point nearest to `position`, with no other goal.
    NavCorridor(std::shared_ptr<const NavMesh> mesh, Vec2 position);
    ~NavCorridor();

    const std::shared_ptr<const NavMesh>& Mesh() const { return _mesh; }
    Vec2 Position() const;
    Vec2 Goal() const;

    /// The goal becomes the point, or the nearest to it that can be reached.
    void HeadFor(Vec2 point);
    Way WayAhead() const;
    /// Takes a small step, sliding along the mesh's edge if that is in the way.
    void MoveTo(Vec2 position);
    /// Straightens the way where a later corner has come into sight.
    void CutCorners();

private:
    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
};

}  // namespace engine
