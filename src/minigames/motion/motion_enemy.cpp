/*
 * Runs a monster as a loop of states driven by callbacks: SetStatus starts a state, and the end of
 * its animation or of its last hop calls SetStatus again. Idle leads to hops until the cat is
 * within reach; from then on idle and attack alternate while the game is playing. Strokes cut into
 * that loop through OnHit, which takes marks off the front of the list. An emptied row costs a
 * life, and brings either a knockback and a new row or a fade and the return to the pool. Objects
 * are reused, so Init resets the state and Release stops what is still running.
 */
#include "minigames/motion/motion_enemy.h"

#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/object_pool_extensions.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/motion/motion_enemy_creator.h"
#include "minigames/motion/motion_engine.h"
#include "minigames/motion/motion_game_manager.h"
#include "minigames/motion/motion_mark.h"
#include "minigames/motion/motion_player_controller.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

/// How large a monster is, and how its marks lie in its own space.
struct Build {
    float scale;
    float rowY;
    float tutorialRowY;
    // The gap before a mark depends on that mark's own shape. It scales with the monster: 1.2 at
    // scale 0.6 comes to 0.72, close to the boss's 0.65.
    float spacing;
    float uprightSpacing;
};
constexpr Build ORDINARY{.scale = 0.6f, .rowY = 0.4f, .tutorialRowY = 0.3f, .spacing = 1.2f, .uprightSpacing = 1};
constexpr Build BOSS{.scale = 1, .rowY = 0, .tutorialRowY = 0, .spacing = 0.65f, .uprightSpacing = 0.5f};

constexpr int ENTRY_HOPS = 2;
constexpr int TUTORIAL_HOPS = 4;
constexpr float REACH = 2.3f;
constexpr float HIGHEST_Y = -0.45f;
constexpr Vec2 CAT_TO_GOAL{0, -0.5f};
constexpr Vec2 ATTACK_OFFSET{0.5f, 1.5f};
constexpr Vec2 MARK_TO_BURST{0, -0.3f};
constexpr float KNOCKBACK_SECONDS = 0.5f;
constexpr float KNOCKBACK_MARGIN = 2;
constexpr float KNOCKBACK_LOWEST_Y = -4;
constexpr float KNOCKBACK_HIGHEST_Y = -0.6f;
constexpr float FADE_SECONDS = 0.25f;

const Build& BuildOf(const MotionEnemy& enemy) { return enemy.IsBoss() ? BOSS : ORDINARY; }

Ref<MotionGameManager> Game() { return MotionGameManager::instance(); }

Vec2 CatPosition() { return Game()->Player()->Object()->Position(); }

/// "idle_01" or "idle_02" for "idle".
std::string EitherOf(std::string_view animation) {
    return fmt::format("{}_0{}", animation, Random::Range(0, 100) > 50 ? 1 : 2);
}

}  // namespace

REGISTER_COMPONENT(MotionEnemy);

void MotionEnemy::Describe(Fields& fields) {
    fields("instanceMark", _instanceMark)("skeleton", _skeleton);
    fields("markTransform", _markTransform)("markPivot", _markPivot);
}

void MotionEnemy::Init(Ref<MotionEnemyCreator> creator, int soundIndex, bool boss) {
    _enemyCreator = creator;
    _soundIndex = soundIndex;
    _isBoss = boss;
    _attack = false;
    _life = boss ? Game()->DBMotionGameData().bosslife : 1;
    // Reads _isBoss for the crown and the scale, so it comes after that is set.
    SetupVisible();
    SetStatus(ENEMY_STATUS::none);
}

void MotionEnemy::Enter() {
    _pending = Tween::DelayedCall(this, Random::Range(0.15f, 0.35f), [this] {
        if (!_isBoss) Extension::Play(fmt::format("motion_1_jelly_mon_0{}", _soundIndex));
        Jump(ENTRY_HOPS, {this, &MotionEnemy::SetupMark});
    });
}

void MotionEnemy::Release() {
    Tween::Kill(Object());
    // Delayed calls and the death fade are held in _pending and stopped through it, so that none
    // fires on a recycled monster.
    _pending.Kill();
    ClearMarks();
    Recycle(this);
}

void MotionEnemy::SetupVisible() {
    _itemIndex = Random::Range(0, 2);
    _skeleton->SetData(fmt::format("Spine/MotionGame/motion_slime_{}_{}_SkeletonData", Game()->Thema, _itemIndex));
    _skeleton->SetAttachment("crown", _isBoss ? "crown" : "");
    Object()->SetLocalScale(BuildOf(*this).scale);
}

void MotionEnemy::SetFlip() {
    const bool mirrored = CatPosition().x > Object()->Position().x;
    _skeleton->SetFlipX(mirrored);
    _markPivot->SetLocalScale({mirrored ? -1 : 1, 1});
}

void MotionEnemy::SetupMark() {
    const DBMotionGameData& level = Game()->DBMotionGameData();
    const int count = _isBoss ? level.symvolBossHitCount : level.symvolHitCount;
    for (int i = 0; i < count; ++i) AddMark(Game()->MotionEngine()->GetMotionStatus());
    _markTransform->SetLocalY(BuildOf(*this).rowY);
    MarkPosition();
}

void MotionEnemy::SetMotion(MOTION_STATUS shape) {
    ClearMarks();
    AddMark(shape);
    _markTransform->SetLocalY(BuildOf(*this).tutorialRowY);
    MarkPosition();
}

// NONE while it has no marks, as between two rows or during its death fade. MotionAttack ignores
// NONE, so strokes pass such a monster by.
MOTION_STATUS MotionEnemy::GetMotion() const {
    return _markList.empty() ? MOTION_STATUS::NONE : _markList.front()->MotionStatus();
}

void MotionEnemy::AddMark(MOTION_STATUS shape) {
    const Ref<MotionMark> mark = Spawn(_instanceMark, _markTransform);
    mark->Init(shape);
    mark->Object()->SetLocalRotation(0);
    // Cancels the monster's own scale: at 0.6 the mark gets about 1.67, and so looks as large as
    // on the boss.
    mark->Object()->SetLocalScale(1 / Object()->LocalScale().x);
    _markList.push_back(mark);
}

void MotionEnemy::MarkPosition() {
    const Build& build = BuildOf(*this);
    // For three ordinary marks WIDTH, HEIGHT, WIDTH, x becomes 0, 1 and 2.2, and the row is then
    // shifted by -1.1 to centre it.
    float x = 0;
    for (const Ref<MotionMark>& mark : _markList) {
        const bool isFirst = mark == _markList.front();
        if (!isFirst) x += mark->MotionStatus() == MOTION_STATUS::HEIGHT ? build.uprightSpacing : build.spacing;
        mark->Object()->SetLocalPosition({x, 0});
        mark->OnActive(isFirst);
    }
    _markTransform->SetLocalX(-x / 2);
}

void MotionEnemy::ClearMarks() {
    for (const Ref<MotionMark>& mark : std::exchange(_markList, {})) mark->Release();
}

void MotionEnemy::SetStatus(ENEMY_STATUS status) {
    _enemyStatus = Game()->GAMESTATUS() == GAME_STATUS::STOP ? ENEMY_STATUS::idle : status;
    SetFlip();
    switch (_enemyStatus) {
        case ENEMY_STATUS::move: return Jump(Random::Range(2, 4));
        case ENEMY_STATUS::idle: return StartIdle();
        case ENEMY_STATUS::hit: return StartHit();
        case ENEMY_STATUS::attack: return StartAttack();
        case ENEMY_STATUS::none: return;
    }
}

// Looped and without a completion callback, so unlike StartIdle it leads to no other status.
void MotionEnemy::Idle() {
    Tween::Kill(Object());
    _enemyStatus = ENEMY_STATUS::none;
    _skeleton->SetAnimation(0, EitherOf("idle"), true);
}

void MotionEnemy::StartIdle() {
    const std::string animation = EitherOf("idle");
    TrackEntry last = _skeleton->SetAnimation(0, animation, false);
    // Half the time the idle runs twice; the callback goes on whichever entry comes last.
    if (Random::Range(0, 2) == 1) last = _skeleton->AddAnimation(0, animation, false);
    last.OnComplete({this, &MotionEnemy::IdleCompleted});
}

void MotionEnemy::IdleCompleted() {
    if (!_attack) return SetStatus(ENEMY_STATUS::move);
    SetStatus(Game()->IsPlaying() ? ENEMY_STATUS::attack : ENEMY_STATUS::idle);
}

void MotionEnemy::StartHit() {
    Tween::Kill(Object());
    if (_isBoss) Extension::Play("motion_1_jelly_mon_hurt");
    const auto recover = [this] {
        // _life is read when the animation ends, after OnHit has counted it down. A dying monster
        // must not be set going again.
        if (_life > 0) SetStatus(ENEMY_STATUS::idle);
    };
    _skeleton->SetAnimation(0, "ouch", false).OnComplete({this, recover});
}

void MotionEnemy::StartAttack() {
    Tween::Kill(Object());
    Game()->Player()->Hit();

    // The figure faces left unless flipped: x is then -1, which mirrors both the effect's offset
    // and the effect itself.
    const Vec2 facing{_skeleton->FlipX() ? 1 : -1, 1};
    const std::string effect = fmt::format("motion/{}_{}", Game()->Thema, _itemIndex);
    PlayEffect(effect, Object()->Position() + ATTACK_OFFSET * facing, "motion_1_jelly_mon_attack")
        ->SetLocalScale(facing);
    _skeleton->SetAnimation(0, "attack", false).OnComplete({this, [this] { SetStatus(ENEMY_STATUS::idle); }});
}

void MotionEnemy::JumpOnly() { Jump(TUTORIAL_HOPS); }

void MotionEnemy::Jump(int jumpcount, Action oncompleted) {
    SetFlip();
    const Vec2 from = Object()->Position();
    Vec2 step = Normalized(CatPosition() + CAT_TO_GOAL - from);
    // The cap is on where the first hop lands: from y -0.5 it may rise by 0.05 at most.
    step.y = std::min(step.y, HIGHEST_Y - from.y);
    Hop(step, jumpcount - 1, oncompleted);
}

// Calls itself from the landing callback until hopsLeft is used up. Nearness to the cat is tested
// at each landing and ends the run early.
void MotionEnemy::Hop(Vec2 step, int hopsLeft, Action oncompleted) {
    PlayHop();
    const auto land = [=, this] {
        if (IsAtTheCat()) {
            _attack = true;
            SetStatus(ENEMY_STATUS::attack);
        } else if (hopsLeft > 0) {
            Hop(step, hopsLeft - 1, oncompleted);
        } else {
            oncompleted();
            SetStatus(ENEMY_STATUS::idle);
        }
    };
    Tween::Move(Object(), Object()->Position() + step, _skeleton->AnimationDuration("move_01"))
        .SetEase(Ease::InQuad)
        .OnComplete(this, land);
}

void MotionEnemy::PlayHop() {
    Extension::Play(fmt::format("motion_1_jelly_mon_0{}_jump", _isBoss ? 4 : _soundIndex));
    if (_isBoss) Extension::Play("motion_1_jelly_mon_joy");
    _skeleton->SetAnimation(0, EitherOf("move"), false);
}

bool MotionEnemy::IsAtTheCat() const { return Distance(Object()->Position(), CatPosition()) <= REACH; }

void MotionEnemy::OnHit() {
    if (_markList.empty()) return;
    const Vec2 burst = _skeleton->FindBone("mark").WorldPosition() + MARK_TO_BURST;
    PlayEffect("motion/12_mini_spread_burst", burst, "motion_1_jelly_hit_particle");
    if (_isBoss) {
        Extension::Play("motion_1_jelly_mon_04_hit");
        Extension::Play("motion_1_jelly_mon_hurt");
    }

    _markList.front()->Release();
    _markList.erase(_markList.begin());
    // StartHit kills the object's tweens, so this has to come before Knockback, whose push would
    // otherwise be stopped.
    SetStatus(ENEMY_STATUS::hit);
    if (!_markList.empty()) return MarkPosition();
    // With a bosslife of 3, the first two emptied rows bring a knockback and the third brings
    // death.
    if (--_life <= 0) return OnDead();
    Knockback();
    // The new row appears as the push ends, because both take KNOCKBACK_SECONDS.
    _pending = Tween::DelayedCall(this, KNOCKBACK_SECONDS, [this] { SetupMark(); });
}

void MotionEnemy::Knockback() {
    // Pushed away from the cat, it must go from idle back to hopping, not to another attack.
    _attack = false;
    Extension::Play("motion_1_jelly_mon_knock");
    _skeleton->SetAnimation(0, "ouch", false);
    _skeleton->AddAnimation(0, EitherOf("idle"), true);

    const float x = Object()->Position().x;
    // Never pulls the monster inwards: if GameRealSize().x is 8, one at x 3 goes to 6 and one at 7
    // stays at 7. At exactly 0 it goes left.
    const float away = std::max(ResolutionManager::Instance()->GameRealSize().x - KNOCKBACK_MARGIN, std::abs(x));
    const Vec2 to{x > 0 ? away : -away, Random::Range(KNOCKBACK_LOWEST_Y, KNOCKBACK_HIGHEST_Y)};
    Tween::Move(Object(), to, KNOCKBACK_SECONDS).SetEase(Ease::Linear).OnComplete(this, [this] { Jump(1); });
}

void MotionEnemy::OnDead() {
    _pending = DCommon::Fade(_skeleton, 1, 0, FADE_SECONDS).OnComplete(this, [this] {
        // Told before Release, because the creator still reads the monster's position and kind.
        _enemyCreator->EnemyKill(this);
        Release();
    });
}

}  // namespace Tuvani::Velvetpaw
