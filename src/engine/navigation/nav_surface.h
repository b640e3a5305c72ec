#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class NavMesh;

/// A patch of floor, in its object's space: a box, an ellipse (`round`) or any outline (`points`).
class NavShape : public Component {
public:
    void Describe(Fields& fields) override;
    std::vector<Vec2> WorldOutline() const;

    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool round = false;
    std::vector<Vec2> points;
};

/// Floor that can be walked on.
class NavArea : public NavShape {};

/// Floor that something stands on. It counts from the next NavSurface::Build.
class NavObstacle : public NavShape {};

/// The walkable mesh of a scene: all its enabled NavAreas, less all its enabled NavObstacles.
class NavSurface : public Component {
public:
    /// The one that was built last, while it is enabled.
    static Ref<NavSurface> Current();

    void Describe(Fields& fields) override;

    /// Makes the mesh anew, at once. Agents carry on to their destinations.
    void Build();
    /// The walkable point nearest to `point`, if there is one within `maxDistance`.
    std::optional<Vec2> SamplePosition(Vec2 point, float maxDistance) const;
    /// Null while nothing can be walked on.
    const std::shared_ptr<const NavMesh>& Mesh() const { return _mesh; }

private:
    float _margin = 0.1f;    // kept clear along edges and obstacles
    float _cellSize = 0.1f;  // how finely outlines are followed
    std::shared_ptr<const NavMesh> _mesh;
};

}  // namespace engine
