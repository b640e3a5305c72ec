/*
 * Waits out an effect's lifetime in a coroutine and then ends the object; disabling the component
 * stops the wait.
 */
#include "foundation/effects/d_destroyer.h"

#include "engine/particles/particle_system.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {

REGISTER_COMPONENT(DDestroyer);

void DDestroyer::Describe(Fields& fields) {
    fields("tiem", _tiem)("awakeInit", awakeInit)("dontDestroy", dontDestroy)("pooling", pooling);
}

void DDestroyer::OnEnable() {
    if (awakeInit) Init();
}

void DDestroyer::Init() {
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>(Include::Inactive)) {
        // A duration of 1, a longest lifetime of 2 and a delay of 0.5 need 3.5 seconds; the
        // largest sum stays in `_tiem`.
        if (!system->loop) _tiem = std::max(_tiem, system->duration + system->lifetime.max + system->startDelay);
    }
    Run(EndAfterLifetime());
}

Task DDestroyer::EndAfterLifetime() {
    co_await Seconds(_tiem);
    if (pooling) {
        // The object may have gone back to the pool during the wait.
        if (MObjectPool::IsSpawned(Object())) MObjectPool::Recycle(Object());
    } else if (dontDestroy) {
        Object()->SetActive(false);
    } else {
        Destroy(Object());
    }
}

}  // namespace Zelva
