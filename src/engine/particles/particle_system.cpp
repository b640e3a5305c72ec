/*
 * Emits, moves and draws short-lived particles. On each late update the living particles move
 * first; then travel, bursts and rate add new ones through Spawn, which enforces the cap and picks
 * the random values that a particle keeps. Positions and velocities are stored in the units of the
 * settings, relative to a frame, and become world poses only in Draw. Orbit, sway, spin and the
 * "over life" lists are worked out from the age while drawing and never written back to the
 * particle.
 */
#include "engine/particles/particle_system.h"

#include <random>

namespace engine {
namespace {

constexpr float SHORTEST_CYCLE = 0.01f;
constexpr float PREWARM_STEP = 1.0f / 20;
constexpr float FULL_TURN = 360;

/// Chance for looks only, so that adding an effect never changes what happens in the game.
struct CosmeticChance {
    std::minstd_rand generator;
};

/// From 0 up to, but not including, 1.
float Chance() {
    // A float holds each of these steps exactly, so the largest result is 1048575 / 1048576 and
    // never rounds up to 1, which would send IndexAt past the end of a list.
    constexpr unsigned STEPS = 1 << 20;
    return static_cast<float>(PerRun<CosmeticChance>().generator() % STEPS) / STEPS;
}

float Pick(const FloatRange& range) { return Lerp(range.min, range.max, Chance()); }

std::size_t IndexAt(float fraction, std::size_t count) { return static_cast<std::size_t>(fraction * count); }

template <class T>
T OverLife(const std::vector<T>& keys, float life, T fallback) {
    if (keys.empty()) return fallback;
    // With the keys {1, 1, 1, 0} and a life of 0.9, the place is 2.7: between keys 2 and 3, which
    // gives 0.3. A single key is blended with itself.
    const float place = life * (keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

Vec2 Heading(float degrees) { return Rotated({1, 0}, degrees); }

Vec2 BirthPlace(const ParticleSettings& settings, Vec2 outwards) {
    switch (settings.shape) {
        // The root spreads births evenly over the area: a chance of 0.25 lands at half the radius,
        // which encloses a quarter of the disc. Without it they would crowd the centre.
        case EmitterShape::Circle: return outwards * settings.radius * std::sqrt(Chance());
        case EmitterShape::Ring: return outwards * settings.radius;
        case EmitterShape::Box: return Vec2{Chance() - 0.5f, Chance() - 0.5f} * settings.box;
        case EmitterShape::Point: break;
    }
    return {0, 0};
}

bool IsBelowCanvas(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->ComponentList()) {
            const auto* renderer = CastTo<const Renderer>(component.get());
            if (renderer && renderer->IsCanvas()) return true;
        }
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeSettings(fields);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object()->GetComponentsInChildren<ParticleSystem>()) {
        if (!system->_isEmitting) system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object()->GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Object()->GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

// This works without Play as well: a living particle is enough for IsPlaying, so LateUpdate
// carries it to its end.
void ParticleSystem::Emit(int count) { EmitBurst(count, Frame()); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

// Nothing is born before the late hook, because an effect is usually put in its place just after it is made.
void ParticleSystem::Restart() {
    _isEmitting = true;
    _needsPrewarm = loop && prewarm;
    _time = -startDelay;
    _owed = 0;
    _owedForTravel = 0;
    // A new start must not fill the way travelled since the last emission with particles.
    _lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const Affine frame = Frame();
    if (std::exchange(_needsPrewarm, false)) {
        // One delay plus the longest lifetime brings a loop to its usual density. The frame is the
        // same in each step, so travel adds nothing here.
        for (float warmed = 0; warmed < startDelay + lifetime.max; warmed += PREWARM_STEP) Advance(PREWARM_STEP, frame);
    }
    Advance(Time::Delta(), frame);
}

void ParticleSystem::Advance(float seconds, const Affine& frame) {
    // Moving comes first, so that particles born in this step are still at age 0 and in their
    // birth place.
    Move(seconds, frame);
    if (_isEmitting && _time >= 0 && ratePerUnit > 0) EmitAlongPath(frame);
    if (_isEmitting) RunCycle(seconds, frame);
}

void ParticleSystem::Move(float seconds, const Affine& frame) {
    // The world's downward direction as seen from the frame: for an object turned by 90 degrees it
    // is (-1, 0). Normalizing keeps the object's scale from changing the strength.
    const Vec2 fall = Normalized(frame.Inverse().Direction({0, -1})) * gravity * seconds;
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunCycle(float seconds, const Affine& frame) {
    // The loop below takes off one cycle per pass, so a looping effect with a duration of 0 would
    // never leave it.
    const float cycle = std::max(duration, SHORTEST_CYCLE);
    float from = _time;
    // One pass for each cycle that the step touches. With a cycle of 1, a step from 0.9 to 1.2
    // covers 0.9 to 1 and then 0 to 0.2.
    for (_time += seconds; _isEmitting; _time -= cycle, from = 0) {
        const bool isOver = _time >= cycle;
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border of two steps goes
            // off once. A burst timed at or after the end of the cycle goes off in its last pass.
            if (burst.time >= from && (burst.time < _time || isOver)) EmitBurst(burst.count, frame);
        }
        _owed += rate * (std::clamp(_time, 0.0f, cycle) - std::max(from, 0.0f));
        // A particle is born at the start of its interval, not at its end: 0.3 owed makes one at
        // once and leaves -0.7 to be made up.
        for (; _owed > 0; --_owed) Spawn(frame, Chance());
        if (!isOver) return;
        _isEmitting = loop;
    }
    _time = cycle;
}

void ParticleSystem::EmitAlongPath(const Affine& frame) {
    const Vec2 from = _lastPosition.value_or(frame.origin);
    _lastPosition = frame.origin;
    // At 4 per unit, a move of 0.6 owes 2.4: two are born, halfway and at the end, and 0.4 is
    // carried over. The spread shows in World space only, as Local particles are drawn with the
    // current frame.
    _owedForTravel += Distance(from, frame.origin) * ratePerUnit;
    const int count = static_cast<int>(_owedForTravel);
    _owedForTravel -= count;
    for (int i = 1; i <= count; ++i) {
        Spawn({frame.x, frame.y, Lerp(from, frame.origin, static_cast<float>(i) / count)}, Chance());
    }
}

void ParticleSystem::EmitBurst(int count, const Affine& frame) {
    // Four even ones get the turns 0.125, 0.375, 0.625 and 0.875, the middles of four equal parts.
    for (int i = 0; i < count; ++i) Spawn(frame, even ? (i + 0.5f) / count : Chance());
}

/// `turn`, from 0 to 1, picks the place round the circle and the direction.
void ParticleSystem::Spawn(const Affine& frame, float turn) {
    // What the cap refuses is lost, not postponed, since the callers count it as made.
    if (ParticleCount() >= maxParticles) return;
    const Vec2 outwards = Heading(turn * FULL_TURN);
    const Vec2 heading = direction ? Heading(Lerp(direction->min, direction->max, even ? turn : Chance())) : outwards;
    // The lifetime is at least one frame, because Draw and PoseOf divide by it.
    _particles.push_back({
        .birthFrame = frame,
        .position = BirthPlace(*this, outwards),
        .velocity = heading * Pick(speed),
        .color = colors.empty() ? startColor : startColor * colors[IndexAt(Chance(), colors.size())],
        .lifetime = std::max(Pick(lifetime), Time::FRAME_TIME),
        .size = Pick(size),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .flutter = Pick(flutter),
        .orbit = Pick(orbit),
        .swayRate = Pick(swayRate),
        .phase = Chance(),
        .picture = IndexAt(Chance(), pictures.size()),
    });
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Affine frame = Frame();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const std::size_t index = animate ? IndexAt(life, pictures.size()) : particle.picture;
        // The check covers an empty list, and one that was shortened after the particle picked its
        // index.
        const Picture& picture = index < pictures.size() ? pictures[index] : Picture::Disc();
        if (!picture) continue;
        Color color = particle.color * OverLife(colorOverLife, life, Color::White());
        color.a *= OverLife(alphaOverLife, life, 1.0f);
        const Affine& toWorld = space == ParticleSpace::World ? particle.birthFrame : frame;
        list.Draw(picture, toWorld * PoseOf(particle, picture), {color, blend, &material});
    }
}

Affine ParticleSystem::PoseOf(const Particle& particle, const Picture& picture) const {
    const auto wave = [&](float turnsASecond) {
        return std::cos((particle.phase + turnsASecond * particle.age) * 2 * PI);
    };
    Vec2 position = Rotated(particle.position, particle.orbit * particle.age);
    // The second term cancels the swing at birth and fades out over the life, so that a particle
    // starts exactly in its birth place whatever its phase.
    position.x += sway * (wave(particle.swayRate) - wave(0) * (1 - particle.age / particle.lifetime));

    float degrees = particle.rotation + particle.spin * particle.age;
    // The stored velocity knows nothing of the orbit, so the angle orbited so far is added.
    if (align) degrees += Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) + particle.orbit * particle.age;

    const Vec2 own = picture.Bounds().Size();
    Vec2 scale(particle.size * OverLife(sizeOverLife, particle.age / particle.lifetime, 1.0f) / std::max(own.x, own.y));
    // The cosine runs through 0 to negative widths, which shows the picture mirrored, as if from
    // behind. Without the check, a particle that does not flutter would be squeezed by its phase.
    if (particle.flutter != 0) scale.x *= wave(particle.flutter);
    return Affine::Of(position, degrees, scale);
}

Affine ParticleSystem::Frame() const {
    return Object()->WorldMatrix() * Affine::Of({0, 0}, 0, Vec2(IsBelowCanvas(Object()) ? PIXELS_PER_UNIT : 1));
}

}  // namespace engine
