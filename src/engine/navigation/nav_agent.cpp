#include "engine/navigation/nav_agent.h"

#include "engine/core/frame.h"
#include "engine/navigation/nav_corridor.h"
#include "engine/navigation/nav_surface.h"

namespace engine {
namespace {

/// As near as counts as being on the very point.
constexpr float ARRIVAL_TOLERANCE = 0.002f;
/// Braking never goes below this speed, so that the last bit does not take for ever.
constexpr float CREEP_SPEED = 0.2f;
/// A walker starts to step aside this long before it would touch another.
constexpr float FORESIGHT = 0.5f;  // units
/// Stepping aside is slower than walking and fades near the goal, so no crowd can keep a walker from arriving.
constexpr float SIDESTEP_SHARE = 0.6f;
constexpr float SHOVE_SPEED = 0.5f;  // units a second, for those that stand

struct EnabledAgents {
    std::vector<Ref<NavAgent>> list;
};

const FrameHook hook{Phase::Navigation, NavAgent::UpdateAll};

std::shared_ptr<const NavMesh> CurrentMesh() {
    const Ref<NavSurface> surface = NavSurface::Current();
    return surface ? surface->Mesh() : nullptr;
}

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

REGISTER_COMPONENT(NavAgent);

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration)("stoppingDistance", stoppingDistance)("radius", radius);
    fields("avoidancePriority", avoidancePriority);
}

void NavAgent::OnEnable() { PerRun<EnabledAgents>().list.push_back(this); }

void NavAgent::OnDisable() {
    std::erase(PerRun<EnabledAgents>().list, Ref(this));
    ResetPath();
    _corridor.reset();
}

bool NavAgent::IsOnNavMesh() const { return IsActiveAndEnabled() && CurrentMesh(); }

bool NavAgent::SetDestination(Vec2 destination) {
    if (!FindFooting()) return false;
    _corridor->HeadFor(destination);
    _wanted = destination;
    _destination = _corridor->Goal();
    _remainingDistance = _corridor->WayAhead().length;
    _hasPath = true;
    return true;
}

Vec2 NavAgent::Destination() const { return _destination.value_or(Object()->Position()); }

void NavAgent::ResetPath() {
    _hasPath = false;
    _remainingDistance = 0;
    _velocity = {};
}

void NavAgent::Warp(Vec2 position) {
    ResetPath();
    _destination.reset();
    Object()->SetPosition(position);
    FindFooting();
}

void NavAgent::UpdateAll() {
    const float seconds = Time::Delta();
    for (const Ref<NavAgent> agent : PerRun<EnabledAgents>().list) {
        if (!agent->FindFooting() || seconds <= 0) continue;
        if (agent->isStopped) {
            agent->_velocity = {};
        } else if (agent->_hasPath) {
            agent->Walk(seconds);
        } else {
            agent->Step(agent->Shove() * seconds);
        }
    }
}

/// Catches up with a new mesh, or with a move that was not its own. False when there is nothing to stand on.
bool NavAgent::FindFooting() {
    const auto mesh = IsActiveAndEnabled() ? CurrentMesh() : nullptr;
    if (!mesh) {
        ResetPath();
        _corridor.reset();
        return false;
    }
    if (_corridor && _corridor->Mesh() == mesh && Object()->Position() == _shownPosition) return true;

    _corridor = std::make_unique<NavCorridor>(mesh, Object()->Position());
    ShowPosition();
    if (_hasPath) SetDestination(_wanted);
    return true;
}

void NavAgent::Walk(float seconds) {
    const NavCorridor::Way way = _corridor->WayAhead();
    const float arrival = std::max(stoppingDistance, ARRIVAL_TOLERANCE);
    if (way.length < arrival) return ResetPath();

    const float brakingSpeed = std::sqrt(2 * acceleration * (way.length - arrival)) + CREEP_SPEED;
    const float pace = std::min({speed, Length(_velocity) + acceleration * seconds, brakingSpeed});
    const Vec2 toCorner = way.nextCorner - _corridor->Position();
    const Vec2 direction = Normalized(toCorner);
    const float stride = std::min(pace * seconds, Length(toCorner));
    const float sidestep = Swerve(direction) * SIDESTEP_SHARE * Clamp01(way.length - arrival);

    _velocity = direction * pace;
    Step((direction + LeftOf(direction) * sidestep) * stride);
    _corridor->CutCorners();
    _remainingDistance = _corridor->WayAhead().length;
    if (_remainingDistance < arrival) ResetPath();
}

void NavAgent::Step(Vec2 by) {
    if (by == Vec2{}) return;
    _corridor->MoveTo(_corridor->Position() + by);
    ShowPosition();
}

void NavAgent::ShowPosition() {
    Object()->SetPosition(_corridor->Position());
    _shownPosition = Object()->Position();
}

bool NavAgent::GivesWayTo(const NavAgent& other) const {
    return &other != this && other._corridor && other.avoidancePriority <= avoidancePriority;
}

/// From -1 (hard right) to 1 (hard left), to get round those ahead. It also goes round those that stand.
float NavAgent::Swerve(Vec2 direction) const {
    float swerve = 0;
    for (const Ref<NavAgent> other : PerRun<EnabledAgents>().list) {
        if (!GivesWayTo(*other) && (other->_hasPath || !other->_corridor)) continue;
        const Vec2 toOther = other->_shownPosition - _shownPosition;
        const float room = radius + other->radius;
        const float ahead = glm::dot(toOther, direction);
        const float toLeft = glm::dot(toOther, LeftOf(direction));
        if (ahead > 0 && ahead < room + FORESIGHT && std::abs(toLeft) < room) swerve += toLeft >= 0 ? -1 : 1;
    }
    return std::clamp(swerve, -1.0f, 1.0f);
}

/// The velocity that takes one that stands out of the others' room.
Vec2 NavAgent::Shove() const {
    Vec2 away{0, 0};
    for (const Ref<NavAgent> other : PerRun<EnabledAgents>().list) {
        if (!GivesWayTo(*other)) continue;
        const Vec2 fromOther = _shownPosition - other->_shownPosition;
        if (Length(fromOther) >= radius + other->radius) continue;
        const Vec2 direction = Normalized(fromOther);
        away += direction != Vec2{} ? direction : Vec2{1, 0};
    }
    return Normalized(away) * SHOVE_SPEED;
}

}  // namespace engine
