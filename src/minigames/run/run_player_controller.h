#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "minigames/frame/game_item_configuration.h"
#include "minigames/run/run_object_type.h"

namespace engine {
class Collider;
class Rigidbody;
class SkeletonAnimation;
}  // namespace engine

namespace Tuvani::Velvetpaw::RunGame {

class RunItemPompitto;

/// The running cat. It keeps its place while the course comes to it, jumps, senses what it touches and carries the
/// power-ups.
class RunPlayerController : public Component {
public:
    enum class RUN_STATUS { NONE, IDLE, RUN, JUMP, PAIN, FALL, LANDANDRUN };

    void Describe(Fields& fields) override;

    /// Runs in from the left, with its senses awake.
    void Init();
    /// Solid, of its own size and without power-ups.
    void Initialized();
    void Release();
    void Run();
    /// Back on its feet after the last life.
    void ContinueInit();
    /// Cheers at the goal.
    void OnEnd();

    void OnJump();
    /// Untouchable for two seconds.
    void Blink();
    /// Hangs in the air, for the tutorial, until it is let go.
    void Freeze(bool frozen);
    void SetAnimationTimeScale(float value);

    /// Switching on a power-up that runs gives it its full time again.
    void SwitchPowerUp(PowerUp powerUp, bool active);
    void OnItemBig(bool active);
    void OnItemPompitto(bool active);
    void OnItemMagnet(bool active);
    void OnItemSpeed(bool active);
    void ResetAllItem();
    bool Has(PowerUp powerUp) const { return _items[static_cast<int>(powerUp)].IsOn; }
    bool IsSpeed() const { return Has(PowerUp::Speed); }

    RUN_STATUS RunStatus() const { return _status; }
    int JumpCount() const { return _jumpCount; }

private:
    void Awake() override;
    void LateUpdate() override;

    void ObserverSetup();
    void OnFloorContact(Ref<Collider> floor);
    void OnObstacleContact(Ref<Collider> other);
    void OnItemContact(Ref<Collider> other);
    void OnMagnetContact(Ref<Collider> other);
    void OnHit();

    void Animation();
    void AnimateRun();
    void AnimateJump();
    void AnimatePain();
    void AnimateLanding();
    void HideTrails();

    void AdvancePowerUps();
    /// Starts or stops its clock, and says whether there is a change to show.
    bool SwitchClock(PowerUp powerUp, bool active);

    Ref<SkeletonAnimation> _skeleton;
    Ref<Rigidbody> _rigid;
    Ref<Collider> _playerCol;  ///< the feet: solid, except on the way up
    Ref<Collider> _itemCol;
    Ref<Collider> _magnetCol;
    Ref<Collider> _hitcol;
    float _jumpPower1 = 0;
    float _jumpPower2 = 0;
    Ref<RunItemPompitto> _itemPompitto;
    Ref<SceneObject> _magnetSk;
    Ref<SceneObject> _sppedSK;
    Ref<SceneObject> _runTailParticle;
    Ref<SceneObject> _speedTailParticle;
    Ref<SceneObject> _pivot;
    Ref<SceneObject> _pompittoPivot;
    Ref<SceneObject> _shadow;

    RUN_STATUS _status = RUN_STATUS::NONE;
    int _jumpCount = 0;
    bool _isJumping = false;
    bool _ishit = false;  ///< the pain animation is playing
    float _gravityScale = 0;
    std::array<GameItemConfiguration, POWER_UP_COUNT> _items;
    Tween _blink;
    Tween _growth;
    Subscriptions _disposable;
};

}  // namespace Tuvani::Velvetpaw::RunGame
