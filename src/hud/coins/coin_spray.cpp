/*
 * Spawns a coin for each point, lets it leap there and then sends it after the counter's icon. The
 * coin of the last point alone carries the action that starts the count, clears the coins and
 * recycles the spray.
 */
#include "hud/coins/coin_spray.h"

#include "engine/tween/tween.h"
#include "foundation/pool/object_pool_extensions.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr float LEAP_HEIGHT = 50;  // pixels
constexpr float LEAP_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(CoinSpray);

void CoinSpray::Describe(Fields& fields) {
    fields("pivot", _pivot)("points", _points)("instance", _instance)("particleGO", _particleGO);
}

void CoinSpray::OnPlay(Action oncompleted) {
    const Ref<CoinBoxUI> counter = UIManager::Instance()->CoinCounter();
    const Ref<SceneObject> target = counter ? counter->CoinTransform() : nullptr;
    // Finish comes first, so the caller's action runs when the spray has already been handed back.
    const Action finish{this, [this, counter, oncompleted] {
                            Finish(counter);
                            oncompleted();
                        }};

    Extension::Play("contents_coins");
    _particleGO->SetActive(true);
    for (const Ref<SceneObject>& point : _points) ThrowCoin(point, target, point == _points.back() ? finish : Action());
}

void CoinSpray::ThrowCoin(Ref<SceneObject> point, Ref<SceneObject> target, Action onArrived) {
    const Ref<TargetFollow> follower = Spawn(_instance, _pivot);
    const Ref<SceneObject> coin = follower->Object();
    coin->SetActive(true);
    coin->SetLocalPosition({0, 0});
    coin->SetLocalScale(1);
    coin->SetLocalRotation(0);
    // Keeping the world position leaves the coin at the pivot, while its local origin becomes the
    // point, where the leap to {0, 0} ends.
    coin->SetParent(point, Keep::World);

    Tween::LocalJump(coin, {0, 0}, LEAP_HEIGHT, 1, LEAP_SECONDS);
    // Lasts as long as the leap, so its completion is the moment to fly on.
    Tween::LocalRotate(coin, 0, LEAP_SECONDS).OnComplete(this, [=] {
        follower->FollowTarget(target, onArrived, true);
    });
}

void CoinSpray::Finish(Ref<CoinBoxUI> counter) {
    if (counter) counter->OnUserCoinMatch();
    DestroyAll(_instance);
    _particleGO->SetActive(false);
    Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
