/*
 * Keeps the screen supplied with monsters and turns each death into a reward. Monsters are added
 * at the edges, MotionAttack offers a stroke's shape to all of them, and one that has faded out
 * reports back through EnemyKill, which counts it, sends off its star and tops the list up. The
 * kill counts at once, but the gauge is filled only when the star arrives. Init must run before
 * monsters are added, as it sets the counters and places the spawn points.
 */
#include "minigames/motion/motion_enemy_creator.h"

#include "devtools/test_menu/m_test.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/object_pool_extensions.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/motion/motion_enemy.h"
#include "minigames/motion/motion_game_manager.h"
#include "minigames/motion/motion_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int VOICES = 3;
constexpr float OUT_OF_SIGHT = 1.5f;
constexpr float KNOCKBACK_RADIUS = 4;
/// Past this share of the kills, more monsters come at once.
constexpr float LATE_SHARE = 0.6f;

constexpr Vec2 FEET_TO_MIDDLE{0, 1};
constexpr float POP_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 1;
constexpr float BOUNCE_HEIGHT = 0.25f;
constexpr float FLIGHT_HEIGHT = 0.5f;
constexpr float FLYING_SCALE = 0.7f;
constexpr int BOSS_STARS = 5;
constexpr float BOSS_STAR_RADIUS = 1.5f;
constexpr float COIN_RADIUS = 0.5f;
constexpr float COIN_SCALE = 0.8f;
constexpr float COIN_RISE = 0.75f;

Ref<MotionGameManager> Game() { return MotionGameManager::instance(); }

bool IsTutorial() { return Game()->GAMESTATUS() == GAME_STATUS::TUTORIAL; }

}  // namespace

REGISTER_COMPONENT(MotionEnemyCreator);

void MotionEnemyCreator::Describe(Fields& fields) {
    fields("instanceEnemy", _instanceEnemy)("instanceMotionstar", _instanceMotionstar)("instanceCoin", _instanceCoin);
    fields("starPivot", _starPivot)("spawnPointL", _spawnPointL)("spawnPointR", _spawnPointR);
}

void MotionEnemyCreator::Init() {
    _killcount = _createcount = 0;
    _enemyList.clear();
    InitSpawnPoints();
    MTest::AddButton("몬스터생성", {this, [this] { ADDEnemy(false); }});
    MTest::AddButton("몬스터생성 보스", {this, [this] { ADDEnemy(true); }});
    MTest::AddButton("Rhythm", {this, &MotionEnemyCreator::KnockBack});
}

void MotionEnemyCreator::Release() {
    for (const auto& enemy : std::exchange(_enemyList, {})) enemy->Release();
    // Coins need no clearing here: they are instantiated and destroyed one by one, outside the
    // pool.
    DestroyAll(_instanceEnemy);
    DestroyAll(_instanceMotionstar);
}

void MotionEnemyCreator::InitSpawnPoints() {
    // Used as the distance from the centre to the edges. With (9, 5) the points on the right are
    // (10.5, -0.5), (10.5, -2.5), (10.5, -5), (7.75, -6.5) and (6.5, -6.5).
    const Vec2 half = ResolutionManager::Instance()->GameRealSize();
    const Vec2 outside = half + OUT_OF_SIGHT;
    const std::array<Vec2, 5> onTheRight{{{outside.x, -0.5f},
                                          {outside.x, -half.y / 2},
                                          {outside.x, -half.y},
                                          {half.x - 1.25f, -outside.y},
                                          {half.x - 2.5f, -outside.y}}};
    for (size_t i = 0; i < onTheRight.size(); ++i) {
        // Each side needs at least five points, or at() throws.
        _spawnPointR.at(i)->SetPosition(onTheRight[i]);
        _spawnPointL.at(i)->SetPosition(onTheRight[i] * Vec2(-1, 1));
    }
}

void MotionEnemyCreator::InitCreateEnemyAppear() {
    for (int i = 0; i < Game()->DBMotionGameData().enemyAppear; ++i) ADDEnemy(false);
}

void MotionEnemyCreator::ADDEnemy(bool boss) {
    ++_createcount;
    // Odd counts come from the right, so the first monster does and the sides alternate.
    const auto& side = _createcount % 2 == 1 ? _spawnPointR : _spawnPointL;
    auto free = side;
    // A monster is spawned as a child of its point, so a point with children counts as taken. If
    // the whole side is taken, one of its points is used again.
    std::erase_if(free, [](Ref<SceneObject> point) { return point->ChildCount() > 0; });

    const Ref<MotionEnemy> enemy = Spawn(_instanceEnemy, Random::Pick(free.empty() ? side : free));
    enemy->Object()->SetLocalPosition({0, 0});
    // The count has already gone up, so the voices run 2, 3, 1, 2 and so on.
    enemy->Init(this, _createcount % VOICES + 1, boss);
    // In the tutorial it waits at its point, without marks, until it is moved from outside.
    if (!IsTutorial()) enemy->Enter();
    _enemyList.push_back(enemy);
}

void MotionEnemyCreator::CreateEnemy() {
    const DBMotionGameData& level = Game()->DBMotionGameData();
    if (_createcount >= level.totalkill) return;
    // Without the casts the division would give 0 until the last kill. With a totalkill of 10, 6
    // kills are exactly the share and not yet late; 7 are.
    const bool isLate = static_cast<float>(_killcount) / static_cast<float>(level.totalkill) > LATE_SHARE;
    const int target = level.enemyAppear + (isLate ? level.enemyAppearExtention : 0);
    while (std::ssize(_enemyList) < target) ADDEnemy(_createcount >= level.totalkill - level.bosscount);
}

void MotionEnemyCreator::MotionAttack(MOTION_STATUS status) {
    if (status == MOTION_STATUS::NONE) return;
    // OnHit takes no monster out of the list during this loop: a death reaches EnemyKill only
    // after its fade.
    for (const auto& enemy : _enemyList) {
        if (enemy->GetMotion() == status) enemy->OnHit();
    }
}

void MotionEnemyCreator::EnemyKill(Ref<MotionEnemy> enemy) {
    // Taken out first, or CreateEnemy below would count the dead monster as present.
    RemoveEnemy(enemy);
    const Vec2 position = enemy->Object()->Position();
    PlayEffect("motion/02_mini_spread_burst", position + FEET_TO_MIDDLE, IsTutorial() ? "" : "motion_1_jelly_mon_poof");
    // A tutorial kill brings no star, no count and no successor.
    if (IsTutorial()) return;

    ++_killcount;
    Game()->EnemyKill();
    Extension::Play("motion_1_star");
    enemy->IsBoss() ? CreateStarBoss(position) : CreateStar(position);
    CreateEnemy();
}

void MotionEnemyCreator::EnemyIdle() {
    for (const auto& enemy : _enemyList) enemy->Idle();
}

void MotionEnemyCreator::KnockBack() {
    for (const auto& enemy : _enemyList) {
        if (Distance(enemy->Object()->Position(), Object()->Position()) <= KNOCKBACK_RADIUS) enemy->Knockback();
    }
}

void MotionEnemyCreator::Continue() {
    EnemyIdle();  // hops begun during the countdown would take the new life before the child could draw
    // Unlike the looping idle, this one ends and leads on to hops or an attack.
    for (const auto& enemy : _enemyList) enemy->SetStatus(MotionEnemy::ENEMY_STATUS::idle);
}

void MotionEnemyCreator::CreateStar(Vec2 position) {
    const auto star = SpawnStar(position + FEET_TO_MIDDLE, 1, Ease::OutBack);
    // The star comes down within one unit of the monster's position, after one to three bounces.
    const Vec2 landing = position + Random::InsideUnitCircle();
    Tween::Jump(star, landing, BOUNCE_HEIGHT, Random::Range(1, 4), FLIGHT_SECONDS).OnComplete(this, [this, star] {
        PlayEffect("motion/10_mini_spread_light", star->Position(), "motion_1_star_swoosh");
        Tween::Scale(star, FLYING_SCALE, POP_SECONDS);
        FlyToGauge(star, true);
    });
}

void MotionEnemyCreator::CreateStarBoss(Vec2 position) {
    const Vec2 middle = position + FEET_TO_MIDDLE;
    for (int i = 0; i < BOSS_STARS; ++i) {
        // The stars lie 72 degrees apart: star 0 goes straight right, star 1 towards about (0.31,
        // 0.95).
        const float angle = glm::radians(360.f / BOSS_STARS * static_cast<float>(i));
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        const auto star = SpawnStar(position, Random::Range(FLYING_SCALE, 1.f), Ease::OutQuad);
        // Waits out the pop begun in SpawnStar, so that two tweens don't set the scale at once.
        Tween::Scale(star, FLYING_SCALE, POP_SECONDS).SetDelay(POP_SECONDS);
        // Only star 0 fills, so a boss adds one filling like any other monster.
        Tween::Jump(star, middle + outwards * BOSS_STAR_RADIUS, FLIGHT_HEIGHT, 1, FLIGHT_SECONDS)
            .OnComplete(this, [this, star, i] { FlyToGauge(star, i == 0); });
        CreateCoin(middle + outwards * COIN_RADIUS);
    }
}

Ref<SceneObject> MotionEnemyCreator::SpawnStar(Vec2 position, float scale, Ease ease) {
    const Ref<SceneObject> star = Spawn(_instanceMotionstar, _starPivot);
    star->SetPosition(position);
    // Starting from 0 also resets a pooled star, which was last shrunk to FLYING_SCALE.
    Tween::Scale(star, scale, POP_SECONDS).From(0).SetEase(ease);
    return star;
}

void MotionEnemyCreator::FlyToGauge(Ref<SceneObject> star, bool fills) {
    Tween::Jump(star, Game()->MotionUI()->GaugePoint(), FLIGHT_HEIGHT, 1, FLIGHT_SECONDS).OnComplete(this, [=] {
        Recycle(star);
        if (fills) Game()->SetFill();
    });
}

void MotionEnemyCreator::CreateCoin(Vec2 position) {
    const Ref<SceneObject> coin = Instantiate(_instanceCoin, _starPivot);
    coin->SetPosition(position);
    // Three steps of half a second each: the coin pops up, rises by 0.75 and shrinks away.
    Sequence::Create(coin)
        .Append(Tween::Scale(coin, COIN_SCALE, POP_SECONDS).From(0).SetEase(Ease::OutBack))
        .Append(Tween::LocalMoveY(coin, COIN_RISE, POP_SECONDS).SetRelative().SetEase(Ease::InCubic))
        .Append(Tween::Scale(coin, 0, POP_SECONDS))
        .OnComplete(coin, [coin] { Destroy(coin); });
}

}  // namespace Tuvani::Velvetpaw
