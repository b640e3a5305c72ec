/*
 * Reports the player's touch to a subclass, and returns pooled objects.
 */
#include "minigames/frame/game_item_object.h"

#include "engine/physics/physics.h"
#include "foundation/pool/object_pool_extensions.h"

namespace Tuvani::Velvetpaw {

void GameItemObject::ColliderInit() {
    const auto collider = GetComponent<Collider>();
    if (!collider) return;
    // An object that is set up again would otherwise keep its old listener and report one touch
    // twice.
    _disposable.Dispose();
    _disposable = collider->onTriggerEnter.Add(this, [this](Ref<Collider> other) {
        if (other->Object()->Tag() == "Player") OnCollisionPlayer();
    });
}

void GameItemObject::Release() {
    _disposable.Dispose();
    if (MObjectPool::IsSpawned(Object())) Recycle(Object());
}

}  // namespace Tuvani::Velvetpaw
