/*
 * Hands out copies of templates and takes them back switched off, so that later requests reuse
 * them. A copy is listed in `spawnedObjects` from `Spawn` until `Recycle` moves it to its
 * template's idle list in `pooledObjects`. The static functions reach this shared state through
 * `instance()`. After scene loads, `ForgetDestroyed` clears out what died with the old scene.
 */
#include "foundation/pool/m_object_pool.h"

#include "engine/scene/scenes.h"
#include "foundation/pool/resource_cache.h"

namespace Zelva {
namespace {

struct Registered {
    Ref<MObjectPool> pool;
};

void RecycleEach(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        // Switching one off may have made it recycle another.
        if (MObjectPool::IsSpawned(object)) MObjectPool::Recycle(object);
    }
}

}  // namespace

REGISTER_COMPONENT(MObjectPool);

void MObjectPool::Describe(Fields& fields) { fields("startupPoolMode", startupPoolMode)("startupPools", startupPools); }

Ref<MObjectPool> MObjectPool::instance() {
    Ref<MObjectPool>& pool = PerRun<Registered>().pool;
    // A pool placed in a scene is preferred to a bare new one, because it brings its startup
    // settings along.
    if (!pool) pool = Scenes::FindComponent<MObjectPool>();
    if (!pool) pool = SceneObject::Create("[ObjectPool]")->AddComponent<MObjectPool>();
    return pool;
}

void MObjectPool::Awake() {
    PerRun<Registered>().pool = this;
    // Idle copies are children of this object and so outlive their scene too, while live copies
    // under a scene's objects die with it. That is why each load is followed by a cleanup.
    Object()->SurviveSceneLoads();
    Scenes::OnLoaded().Add(this, [this] { ForgetDestroyed(); });
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void MObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void MObjectPool::CreateStartupPools() {
    const Ref<MObjectPool> pool = instance();
    // The flag is raised before the loop, so a second call, by hand or from another moment of
    // startup, makes no further stock.
    if (std::exchange(pool->startupPoolsCreated, true)) return;
    for (const StartupPool& startup : pool->startupPools) CreatePool(startup.prefab, startup.size);
}

void MObjectPool::CreatePool(PoolObject prefab, int initialPoolSize) {
    const Ref<MObjectPool> pool = instance();
    const Ref<SceneObject> original = prefab.object;
    // The empty list is entered even for a size of 0, and a first `Spawn` enters one too. After
    // either, a call with a larger size adds nothing.
    if (!original || !pool->pooledObjects.try_emplace(original).second || initialPoolSize <= 0) return;

    const bool wasActive = original->IsActive();
    // Copies take over the template's active state, so it is off while they are made and gets its
    // own state back afterwards.
    original->SetActive(false);
    for (int i = 0; i < initialPoolSize; ++i) {
        pool->pooledObjects[original].push_back(Instantiate(original, pool->Object(), Keep::Local));
    }
    original->SetActive(wasActive);
}

Ref<SceneObject> MObjectPool::TakeIdle(Ref<SceneObject> prefab) {
    // The copy recycled last goes out first. Copies that were destroyed while idle are dropped on
    // the way.
    Objects& idle = pooledObjects[prefab];
    while (!idle.empty()) {
        const Ref<SceneObject> object = idle.back();
        idle.pop_back();
        if (object) return object;
    }
    return {};
}

Ref<SceneObject> MObjectPool::Spawn(Ref<SceneObject> prefab, Ref<SceneObject> parent) {
    if (!prefab) {
        Log::Error("[ObjectPool] there is no template to spawn");
        return {};
    }
    const Ref<MObjectPool> pool = instance();
    const Ref<SceneObject> reused = pool->TakeIdle(prefab);
    const Ref<SceneObject> object = reused ? reused : Instantiate(prefab, parent, Keep::World);
    // Recorded before a reused copy is switched on, so code that runs on the switch already finds
    // it spawned.
    pool->spawnedObjects[object] = prefab;
    if (reused) {
        if (parent) reused->SetParent(parent, Keep::World);
        reused->SetActive(true);
    }
    return object;
}

Ref<SceneObject> MObjectPool::Spawn(const std::string& path, Ref<SceneObject> parent) {
    return Spawn(ResourceCache::Load(path), parent);
}

void MObjectPool::Recycle(PoolObject spawned) {
    const Ref<MObjectPool> pool = instance();
    const Ref<SceneObject> object = spawned.object;
    // This must come before `extract`, which would give an empty node for an unknown object, with
    // no template to read.
    if (!IsSpawned(object)) throw std::logic_error("[ObjectPool] obj is not spawnedObject | " + object->Name());

    // The entry goes first and the idle list is filled last. Code that runs on the switch-off thus
    // can't recycle the object twice or be handed it halfway.
    const Ref<SceneObject> prefab = pool->spawnedObjects.extract(object).mapped();
    object->SetParent(pool->Object(), Keep::World);
    object->SetActive(false);
    pool->pooledObjects[prefab].push_back(object);
}

MObjectPool::Objects MObjectPool::LiveCopies(std::optional<Ref<SceneObject>> prefab) const {
    Objects copies;
    for (const auto& [object, original] : spawnedObjects) {
        if (object && (!prefab || original == *prefab)) copies.push_back(object);
    }
    // The map has no order of its own, so sorting makes the sequence of recycling predictable.
    std::ranges::sort(copies, {}, [](const Ref<SceneObject>& object) { return object->Serial(); });
    return copies;
}

// `LiveCopies` returns a separate list, which stays valid while `Recycle` removes entries from the
// map.
void MObjectPool::RecycleAll(PoolObject prefab) { RecycleEach(instance()->LiveCopies(prefab.object)); }
void MObjectPool::RecycleAll() { RecycleEach(instance()->LiveCopies(std::nullopt)); }

bool MObjectPool::IsSpawned(PoolObject object) {
    return object.object && instance()->spawnedObjects.contains(object.object);
}

int MObjectPool::CountPooled(PoolObject prefab) {
    const auto& pooled = instance()->pooledObjects;
    // `find` is used because `[]` would enter a list for a template that is merely asked about.
    const auto idle = pooled.find(prefab.object);
    return idle == pooled.end() ? 0 : static_cast<int>(idle->second.size());
}

int MObjectPool::CountSpawned(PoolObject prefab) {
    return static_cast<int>(instance()->LiveCopies(prefab.object).size());
}

int MObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [prefab, idle] : instance()->pooledObjects) count += static_cast<int>(idle.size());
    return count;
}

void MObjectPool::DestroyPooled(PoolObject prefab) {
    auto& pooled = instance()->pooledObjects;
    const auto idle = pooled.find(prefab.object);
    if (idle == pooled.end()) return;
    // The list is emptied before anything is destroyed, so no dying copy can be handed out. The
    // template keeps its entry.
    for (const Ref<SceneObject>& object : std::exchange(idle->second, {})) Destroy(object);
}

void MObjectPool::DestroyAll(PoolObject prefab) {
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void MObjectPool::DestroyAll() {
    RecycleAll();
    // `DestroyPooled` empties lists but removes no keys, so the loop over the map stays valid.
    for (const auto& [prefab, idle] : instance()->pooledObjects) DestroyPooled(prefab);
}

void MObjectPool::ForgetDestroyed() {
    std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.first; });
    // A template that stood in a scene is gone with it, and nobody can ask for its idle copies again.
    for (const auto& [prefab, idle] : pooledObjects) {
        if (!prefab) std::ranges::for_each(idle, [](Ref<SceneObject> object) { Destroy(object); });
    }
    // Entries go only after their idle copies are destroyed, since the list is the way to reach
    // them.
    std::erase_if(pooledObjects, [](const auto& entry) { return !entry.first; });
}

}  // namespace Zelva
