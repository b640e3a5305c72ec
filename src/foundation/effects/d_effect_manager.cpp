/*
 * Finds an effect's template by key, copies it or draws it from the pool, places it and starts its
 * sound and lifetime. Start fills the dictionary from the scene's own groups; until then only
 * shared templates are found.
 */
#include "foundation/effects/d_effect_manager.h"

#include "engine/resources/resources.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_destroyer.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {

REGISTER_COMPONENT(DEffectManager);

void DEffectManager::Start() {
    for (const auto& group : Particles) {
        for (const auto& effect : group->Children()) {
            // The new name doubles as the key: a child "Star" of the group "Win" becomes
            // "Win/Star". Of two equal names, emplace keeps the first.
            effect->SetName(group->Name() + "/" + effect->Name());
            _particleDic.emplace(effect->Name(), effect);
        }
    }
}

Ref<SceneObject> DEffectManager::TemplateOf(const std::string& key) const {
    // The scene's own effect wins over a shared template with the same key.
    const auto own = _particleDic.find(key);
    if (own != _particleDic.end()) return own->second;
    const std::string shared = "Effects/" + key;
    return Resources::HasTemplate(shared) ? Resources::Template(shared) : nullptr;
}

Ref<SceneObject> DEffectManager::PlayInatantiate(const std::string& key, const std::string& soundKey, Vec2 position,
                                                 float scale, bool pooling) {
    const auto effect = TemplateOf(key);
    if (!effect) return {};
    const auto parent = _particlePivot ? _particlePivot : Object();
    const auto copy = pooling ? MObjectPool::Spawn(effect, parent) : Instantiate(effect, parent);
    copy->SetName(key);
    // The placing comes before SetActive, so that the copy does not show up elsewhere first.
    copy->SetPosition(position);
    copy->SetRotation(0);
    copy->SetLocalScale(scale);
    copy->SetActive(true);
    DCommon::PlaySound(soundKey);
    if (const auto destroyer = copy->GetComponent<DDestroyer>()) {
        // SetActive may already have begun a lifetime through OnEnable; DDestroyer reads `pooling`
        // only after its wait, so setting it here is in time.
        destroyer->pooling = pooling;
        destroyer->Init();
    }
    return copy;
}

Ref<SceneObject> DEffectManager::PlayInatantiate(const std::string& key, const std::string& soundKey) {
    const auto effect = TemplateOf(key);
    return effect ? PlayInatantiate(key, soundKey, effect->Position()) : nullptr;
}

void DEffectManager::ParticleAllDestroy() {
    if (_particlePivot) DCommon::DestroyChild(_particlePivot);
}

Ref<SceneObject> PlayEffect(const std::string& key, Vec2 position, const std::string& soundKey, float scale) {
    return DEffectManager::Instance()->PlayInatantiate(key, soundKey, position, scale);
}

}  // namespace Zelva
