#pragma once

#include "engine/tween/tween.h"
#include "minigames/motion/stroke_reader.h"

namespace engine {
class SkeletonPlayer;
}

namespace Tuvani::Velvetpaw {

class MotionEnemyCreator;
class MotionMark;

/// A jelly monster. It hops towards the cat and pesters it, until all its marks have been drawn.
class MotionEnemy : public Component {
public:
    enum class ENEMY_STATUS { none, move, idle, hit, attack };

    void Describe(Fields& fields) override;

    void Init(Ref<MotionEnemyCreator> creator, int soundIndex, bool boss);
    /// Hops into view after a moment, and gets its marks there.
    void Enter();
    void Release();

    /// While the game is stopped, every status is idle.
    void SetStatus(ENEMY_STATUS status);
    /// Stands until something else moves it.
    void Idle();
    void JumpOnly();
    void Knockback();
    /// Loses its first mark.
    void OnHit();

    /// Replaces its marks by this one.
    void SetMotion(MOTION_STATUS shape);
    /// The shape of its first mark.
    MOTION_STATUS GetMotion() const;

    bool IsBoss() const { return _isBoss; }
    ENEMY_STATUS EnemyStatus() const { return _enemyStatus; }

private:
    void SetupVisible();
    void SetFlip();

    void SetupMark();
    void AddMark(MOTION_STATUS shape);
    void MarkPosition();
    void ClearMarks();

    void StartIdle();
    void IdleCompleted();
    void StartHit();
    void StartAttack();
    void OnDead();

    void Jump(int jumpcount, Action oncompleted = {});
    void Hop(Vec2 step, int hopsLeft, Action oncompleted);
    void PlayHop();
    bool IsAtTheCat() const;

    Ref<MotionEnemyCreator> _enemyCreator;
    Ref<MotionMark> _instanceMark;
    Ref<SkeletonPlayer> _skeleton;
    Ref<SceneObject> _markTransform;
    Ref<SceneObject> _markPivot;  ///< mirrored with the monster, so that the first mark is the nearest to the cat

    std::vector<Ref<MotionMark>> _markList;
    ENEMY_STATUS _enemyStatus = ENEMY_STATUS::none;
    int _itemIndex = 0;   ///< which of the theme's two monsters it is
    int _soundIndex = 1;  ///< its voice
    int _life = 1;        ///< rows of marks still to lose
    bool _isBoss = false;
    bool _attack = false;  ///< it has reached the cat
    Tween _pending;        ///< its entry, its next row of marks or its death
};

}  // namespace Tuvani::Velvetpaw
