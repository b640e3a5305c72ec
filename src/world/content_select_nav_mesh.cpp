/*
 * Fits the walkable floor to the opened level and to the height of the screen. OnArea leaves one
 * area on and builds the surface anew; BoundaryResolution reshapes the areas without building,
 * which is left to the next OnArea or ReBuild.
 */
#include "world/content_select_nav_mesh.h"

#include "engine/navigation/nav_surface.h"
#include "foundation/resolution/resolution_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float DESIGN_HALF_HEIGHT = 3.6f;
constexpr float WALKABLE_SHARE = 0.55f;  // of the floor that a taller screen adds
constexpr int RANDOM_POSITION_TRIES = 30;

}  // namespace

REGISTER_COMPONENT(ContentSelectNavMesh);

float ExtraHalfHeight() { return ResolutionManager::Instance()->GameRealSize().y - DESIGN_HALF_HEIGHT; }

void ContentSelectNavMesh::Describe(Fields& fields) { fields("surface", _surface)("area", _area); }

void ContentSelectNavMesh::OnArea(int index) {
    _index = index;
    for (const auto& area : _area) area->SetActive(false);
    _area.at(index)->SetActive(true);
    ReBuild();
}

void ContentSelectNavMesh::ReBuild() { _surface->Build(); }

void ContentSelectNavMesh::BoundaryResolution() {
    // Only what is missing since the last call: an extra half height of 1 gives 0.55 at first and
    // 0 when asked again.
    const float extra = ExtraHalfHeight() * WALKABLE_SHARE - _stretch;
    _stretch += extra;
    for (const auto& area : _area) {
        area->SetLocalScale(area->LocalScale() + Vec2(0, extra));
        area->SetLocalY(area->LocalPosition().y - extra / 2);
    }
}

Vec2 ContentSelectNavMesh::GetNavRandomPosition(Vec2 orizin, float dist) const {
    // The sample may lie dist away from a point already dist away, so the result can be 2 * dist
    // from orizin.
    for (int i = 0; i < RANDOM_POSITION_TRIES; ++i) {
        if (const auto point = _surface->SamplePosition(orizin + Random::InsideUnitCircle() * dist, dist))
            return *point;
    }
    return orizin;
}

}  // namespace Tuvani::Velvetpaw
