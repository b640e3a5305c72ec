#pragma once

#include "foundation/library.h"
#include "foundation/singleton/singleton.h"

namespace Zelva {

/// Plays the scene's bursts, sparkles and splashes by key, "group/name". A key is a child of one of the `Particles`
/// groups or, far more often, the template "Effects/group/name", which any scene can play without listing it.
class DEffectManager : public Singleton<DEffectManager> {
public:
    void Describe(Fields& fields) override { fields("Particles", Particles)("particlePivot", _particlePivot); }

    /// Plays a copy with an optional sound, and gives it. An unknown key plays nothing, and says nothing.
    Ref<SceneObject> PlayInatantiate(const std::string& key, const std::string& soundKey, Vec2 position,
                                     float scale = 1, bool pooling = false);
    /// At the template's own position.
    Ref<SceneObject> PlayInatantiate(const std::string& key, const std::string& soundKey = {});
    void Stop() {}
    /// Destroys every copy below the pivot; without a pivot, nothing.
    void ParticleAllDestroy();

    std::vector<Ref<SceneObject>> Particles;

private:
    void Start() override;
    Ref<SceneObject> TemplateOf(const std::string& key) const;

    Ref<SceneObject> _particlePivot;
    std::map<std::string, Ref<SceneObject>> _particleDic;
};

/// Short for the present scene's `DEffectManager::PlayInatantiate`.
Ref<SceneObject> PlayEffect(const std::string& key, Vec2 position, const std::string& soundKey = {}, float scale = 1);

}  // namespace Zelva
