#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/library.h"

namespace Zelva {

BOOST_DEFINE_ENUM_CLASS(StartupPoolMode, Awake, Start, CallManually)

/// What the pool's operations take: an object, or any component, which stands for its object.
struct PoolObject {
    PoolObject(Ref<SceneObject> object) : object(object) {}
    template <std::derived_from<Component> T>
    PoolObject(Ref<T> component) : object(component ? component->Object() : nullptr) {}
    PoolObject(const Component* component) : object(component->Object()) {}

    Ref<SceneObject> object;
};

/// Keeps used copies of templates switched off, to hand them out again. Nothing is reset on a reused copy: callers set
/// its position, scale and state after each `Spawn`.
class MObjectPool : public Component {
public:
    /// A stock of idle copies to make in advance.
    struct StartupPool {
        void Describe(Fields& fields) { fields("size", size)("prefab", prefab); }

        int size = 0;
        Ref<SceneObject> prefab;
    };

    /// The pool of this run, made on first use.
    static Ref<MObjectPool> instance();

    static void CreateStartupPools();
    /// Does nothing for a template that already has a pool.
    static void CreatePool(PoolObject prefab, int initialPoolSize = 0);

    /// An idle copy switched on, or else a new one, which is as active as its template. Either keeps its place in the
    /// world under `parent`. Without a template it logs an error and gives nothing.
    static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Ref<SceneObject> parent = {});
    static Ref<SceneObject> Spawn(const std::string& path, Ref<SceneObject> parent = {});
    template <std::derived_from<Component> T>
    static Ref<T> Spawn(Ref<T> prefab, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> spawned = Spawn(PoolObject(prefab).object, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    /// Throws when the pool did not hand the object out, or has it back already.
    static void Recycle(PoolObject spawned);
    static void RecycleAll(PoolObject prefab);
    static void RecycleAll();

    static bool IsSpawned(PoolObject object);
    static int CountPooled(PoolObject prefab);
    static int CountSpawned(PoolObject prefab);
    static int CountAllPooled();

    /// Destroys the idle copies.
    static void DestroyPooled(PoolObject prefab);
    /// Destroys the idle and the live copies.
    static void DestroyAll(PoolObject prefab);
    static void DestroyAll();

    void Describe(Fields& fields) override;

    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    std::vector<StartupPool> startupPools;

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void Awake() override;
    void Start() override;

    Ref<SceneObject> TakeIdle(Ref<SceneObject> prefab);
    /// Drops what the pool remembers of objects that died with their scenes.
    void ForgetDestroyed();
    /// The live copies of a template, or of all, oldest first.
    Objects LiveCopies(std::optional<Ref<SceneObject>> prefab) const;

    bool startupPoolsCreated = false;
    std::unordered_map<Ref<SceneObject>, Objects> pooledObjects;            ///< template to its idle copies
    std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> spawnedObjects;  ///< live copy to its template
};

}  // namespace Zelva
