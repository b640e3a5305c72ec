// Behaviours that an effect template carries, and that no code talks to.

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/behaviours/rotate.h"

namespace Zelva {

/// Plays the particle systems below its object one after another, and grows each as it plays.
class ParticleScaleChange : public Component {
public:
    void Describe(Fields& fields) override { fields("scale", scale)("time", time)("delay", delay); }
    void StartChangeParticleScale() { Run(PlayAndGrow()); }

    std::vector<Ref<ParticleSystem>> particleObjects;
    float scale = 1;
    float time = 1;
    float delay = 0;

private:
    void Awake() override { particleObjects = Object()->GetComponentsInChildren<ParticleSystem>(); }
    void Start() override { StartChangeParticleScale(); }

    Task PlayAndGrow() {
        for (const auto& system : particleObjects) {
            Tween::Scale(system->Object(), system->Object()->LocalScale() * scale, time).SetEase(Ease::Linear);
            system->Play();
            co_await Seconds(delay);
        }
    }
};

/// Blends the colour of new particles during the first part of each cycle.
class ChangeColor : public Component {
public:
    void Describe(Fields& fields) override {
        fields("midpoint", midpoint)("StartColor", StartColor)("ChangedColor", ChangedColor);
    }

    float midpoint = 0.5f;  // of the cycle
    Color StartColor;
    Color ChangedColor;

private:
    void Start() override {
        _system = GetComponent<ParticleSystem>();
        _system->startColor = StartColor;
    }

    void Update() override {
        const float progress = _system->CycleTime() / (_system->duration * midpoint);
        if (progress <= 1) _system->startColor = Lerp(StartColor, ChangedColor, progress);
    }

    Ref<ParticleSystem> _system;
};

/// A preview aid: the space key plays a particle system, and turns this object for a while.
class ParticleRotate : public Component {
public:
    void Describe(Fields& fields) override {
        fields("particle", particle)("RotateSpeed", RotateSpeed)("RotateDuration", RotateDuration)("Axis", Axis);
    }

    Ref<ParticleSystem> particle;
    float RotateSpeed = 0;  // degrees a second
    float RotateDuration = 0;
    MoveAxisState Axis = MoveAxisState::X;

private:
    void Start() override { _restScale = Object()->LocalScale(); }

    void Update() override {
        if (Input::GetKeyDown(Key::Space)) {
            particle->Play();
            isRotating = true;
        }
        if (!isRotating) return;
        timer += Time::Delta();
        if (timer >= RotateDuration) {
            timer = 0;
            isRotating = false;
        }
        TurnAbout(Object(), Axis, RotateSpeed * timer, _restScale);
    }

    float timer = 0;
    bool isRotating = false;
    Vec2 _restScale;
};

REGISTER_COMPONENT(ParticleScaleChange);
REGISTER_COMPONENT(ChangeColor);
REGISTER_COMPONENT(ParticleRotate);

}  // namespace Zelva
