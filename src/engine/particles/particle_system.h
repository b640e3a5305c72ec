#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

/// Sparkles, hearts, confetti and the like. It runs on game time, scales with all its parents, and never draws on
/// the game's Random. Below a canvas a unit of its settings is 100 canvas pixels, so an effect looks the same there.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    // These three also act on the active systems below its object.

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    void Emit(int count);

    /// Emitting, or some particle is still alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds into the current cycle.
    float CycleTime() const { return std::max(_time, 0.0f); }

private:
    struct Particle {
        Affine birthFrame;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age = 0;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
        float orbit;
        float swayRate;
        float phase;  // turns
        std::size_t picture;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void Advance(float seconds, const Affine& frame);
    void Move(float seconds, const Affine& frame);
    void RunCycle(float seconds, const Affine& frame);
    void EmitAlongPath(const Affine& frame);
    void EmitBurst(int count, const Affine& frame);
    void Spawn(const Affine& frame, float turn);
    Affine PoseOf(const Particle& particle, const Picture& picture) const;
    /// From the units of the settings to the world.
    Affine Frame() const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _needsPrewarm = false;
    float _time = 0;  // negative during the start delay
    float _owed = 0;  // the part of a particle that the rate has not yet made
    float _owedForTravel = 0;
    std::optional<Vec2> _lastPosition;
};

}  // namespace engine
