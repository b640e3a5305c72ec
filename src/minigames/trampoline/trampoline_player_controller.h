#pragma once

#include "foundation/library.h"
#include "minigames/frame/game_item_configuration.h"

namespace engine {
class CircleCollider;
class Rigidbody;
class SkeletonPlayer;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The bouncing cat: a falling body that is held for a moment at each landing, and then thrown.
class TrampolinePlayerController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();

    /// A landing. The throw is always as high; the direction decides how far it goes to the side.
    void Force(Vec2 direction);
    void Completed();
    void Fail();
    /// The slow item.
    void OnItem(bool active);

    /// Back to its start, where it waits for ContinuePlay.
    void ContinueReady();
    void ContinuePlay();
    void Blink(Action oncompleted = {});
    /// Stops it, and then lets it fall or holds it.
    void SetPhysic(bool active);
    void Scratch();
    void ParticlePositionRefresh();

    int JumpCount = 0;

private:
    void Throw(Vec2 direction);
    void FaceFlight();
    void AdvanceSlowItem();
    Ref<SceneObject> ScratchObject() const;

    Ref<SkeletonPlayer> _skeleton;
    Ref<Rigidbody> _rigidbody2D;
    Ref<CircleCollider> _col;
    Ref<SkeletonPlayer> _scratch;
    Ref<SceneObject> _tailGO;
    Ref<SceneObject> _particleGO;

    GameItemConfiguration _item_slow;
    Subscriptions _disposable;
    bool _isJump = false;
};

}  // namespace Tuvani::Velvetpaw
