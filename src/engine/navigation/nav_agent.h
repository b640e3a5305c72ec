#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class NavCorridor;

/// Walks its object over the scene's NavSurface, round obstacles and other agents. While enabled it keeps the object on
/// the mesh: moved by anything else, it carries on from the nearest walkable point. Disabling it drops its path.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;
    void Describe(Fields& fields) override;

    /// It is enabled, and there is a mesh.
    bool IsOnNavMesh() const;
    /// Finds a path at once, to the point or as near to it as can be reached. False, and no change, when not on a mesh.
    bool SetDestination(Vec2 destination);
    /// The end of the present or the last path; where it stands if it never had one.
    Vec2 Destination() const;
    /// True until it arrives, which is strictly inside its stopping distance or on the very point.
    bool HasPath() const { return _hasPath; }
    /// Along the path; 0 without one.
    float RemainingDistance() const { return _remainingDistance; }
    /// Drops the path and stands still at once.
    void ResetPath();
    /// Its own walking, without being jostled: not zero from the first update on a path, zero from arrival.
    Vec2 Velocity() const { return _velocity; }
    /// Drops the path and puts the object at a point; if the agent is on a mesh, at the nearest walkable one.
    void Warp(Vec2 position);

    float speed = 1;
    float acceleration = 10;
    float stoppingDistance = 0;
    float radius = 0.1f;         // the room it wants from other agents
    int avoidancePriority = 50;  // the higher number gives way; equals both do
    bool isStopped = false;      // holds it still, and keeps its path

    /// For the frame loop.
    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool FindFooting();
    void Walk(float seconds);
    void Step(Vec2 by);
    void ShowPosition();
    bool GivesWayTo(const NavAgent& other) const;
    float Swerve(Vec2 direction) const;
    Vec2 Shove() const;

    std::unique_ptr<NavCorridor> _corridor;
    Vec2 _wanted{0, 0};  // the destination as it was asked for, which a new mesh may bring into reach
    std::optional<Vec2> _destination;
    float _remainingDistance = 0;
    Vec2 _shownPosition{0, 0};  // where it last left its object
    Vec2 _velocity{0, 0};
    bool _hasPath = false;
};

}  // namespace engine
