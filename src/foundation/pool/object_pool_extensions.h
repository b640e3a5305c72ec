/*
 * Forwards free functions to the static members of `MObjectPool`, which keeps all the state and
 * rules; the inline namespace lets code in Zelva use them unqualified.
 */
#pragma once

#include "foundation/pool/m_object_pool.h"

namespace Zelva {

/// Short forms of the pool's operations: `auto coin = Spawn(_coinTemplate, Object());` and later `Recycle(coin);`.
inline namespace ObjectPoolExtensions {

// A `Ref` to an object picks the overload for objects, and one to a component gives back that
// component of the copy.
template <class T>
Ref<T> Spawn(Ref<T> prefab, Ref<SceneObject> parent = {}) {
    return MObjectPool::Spawn(prefab, parent);
}

inline void CreatePool(PoolObject prefab, int initialPoolSize = 0) { MObjectPool::CreatePool(prefab, initialPoolSize); }
inline void Recycle(PoolObject spawned) { MObjectPool::Recycle(spawned); }
inline void RecycleAll(PoolObject prefab) { MObjectPool::RecycleAll(prefab); }
inline int CountPooled(PoolObject prefab) { return MObjectPool::CountPooled(prefab); }
inline int CountSpawned(PoolObject prefab) { return MObjectPool::CountSpawned(prefab); }
inline void DestroyPooled(PoolObject prefab) { MObjectPool::DestroyPooled(prefab); }
inline void DestroyAll(PoolObject prefab) { MObjectPool::DestroyAll(prefab); }

}  // namespace ObjectPoolExtensions
}  // namespace Zelva
