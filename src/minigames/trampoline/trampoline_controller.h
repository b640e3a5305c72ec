#pragma once

#include "engine/tween/tween.h"
#include "foundation/input/user_input.h"
#include "minigames/frame/game_item_configuration.h"

namespace engine {
class BoxCollider;
class SkeletonPlayer;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The trampoline. It glides after a target that the child drags from anywhere on the screen, and throws the cat.
class TrampolineController : public Component, public IUserInputEventHandler {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    /// The wide item.
    void OnItem(bool active);
    /// The prefix of its animations' names.
    std::string AnimationSign() const { return _item_wide.IsOn ? "wide_" : ""; }
    void SetUserInputActive(bool active) { _userInput->SetInteractable(active); }
    /// Back to the middle.
    void ContinueReady(float delayInteraction);
    /// From now on, until Release, it keeps under the cat by itself.
    void Completed();

    void OnPress(Ref<UserInput> userInput) override;
    void OnDrag(Ref<UserInput> userInput) override;
    void OnRelease(Ref<UserInput>) override {}

    Vec2 GetHitDirection(Ref<Collider> collider) const;
    Ref<BoxCollider> HitCol() const { return _hitcol; }
    Ref<SceneObject> Target() const { return _target; }

    /// The cat has landed after the win.
    bool FinishLand = false;

private:
    void FitScreen(Vec2 half);
    float WithinReach(float x) const;
    void Follow();
    void AdvanceWideItem();
    void StopBlink();
    void Bounce(Ref<Collider> cat);
    void PlayThenIdle(std::string_view animation);

    Ref<SkeletonPlayer> _skeleton;
    Ref<BoxCollider> _hitcol;  ///< on a child, which the wide item stretches
    float speed = 4;           ///< the follow's smoothing time, in frames
    Ref<SceneObject> ParticleGo;
    Ref<UserInput> _userInput;
    Ref<SceneObject> _target;

    Vec2 _initDir{0, 0};       ///< from the finger to the target
    Vec2 _lastPosition{0, 0};  ///< the leftmost place reached in the tutorial
    Vec2 _touchSize{0, 0};
    Vec2 _lerfVec{0, 0};
    GameItemConfiguration _item_wide;
    bool _isRunning = false;
    Subscriptions _compositeDisposable;
    Tween _blinkTweener;
};

}  // namespace Tuvani::Velvetpaw
