#pragma once

#include "foundation/behaviours/target_follow.h"

namespace Tuvani::Velvetpaw {

class CoinBoxUI;

/// A fan of coins that leap out of one point, and then fly into the coin counter.
class CoinSpray : public Component {
public:
    void Describe(Fields& fields) override;

    /// It returns itself to the pool at the end.
    void OnPlay(Action oncompleted = {});

private:
    void ThrowCoin(Ref<SceneObject> point, Ref<SceneObject> target, Action onArrived);
    void Finish(Ref<CoinBoxUI> counter);

    Ref<SceneObject> _pivot;
    std::vector<Ref<SceneObject>> _points;  ///< one coin lands on each
    Ref<TargetFollow> _instance;  ///< its own child, so that sprays that overlap leave each other's coins alone
    Ref<SceneObject> _particleGO;
};

}  // namespace Tuvani::Velvetpaw
