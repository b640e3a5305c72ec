#pragma once

#include "foundation/library.h"

namespace engine {
class NavSurface;
}

namespace Tuvani::Velvetpaw {

/// The floor on which grown cats walk: one area object for each level to which the world can be open.
class ContentSelectNavMesh : public Component {
public:
    void Describe(Fields& fields) override;

    int Index() const { return _index; }
    void OnArea(int index);
    void ReBuild();
    /// Stretches the areas downwards on a screen that is taller than the design.
    void BoundaryResolution();
    /// A walkable point near `orizin`, or `orizin` itself when there is none.
    Vec2 GetNavRandomPosition(Vec2 orizin, float dist) const;

private:
    Ref<NavSurface> _surface;
    std::vector<Ref<SceneObject>> _area;
    int _index = 0;
    float _stretch = 0;  // what the areas have been given so far
};

/// How much more than the design's 3.6 units the screen shows above and below its middle.
float ExtraHalfHeight();

}  // namespace Tuvani::Velvetpaw
