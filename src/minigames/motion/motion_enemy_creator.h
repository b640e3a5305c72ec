#pragma once

#include "engine/tween/tween.h"
#include "minigames/motion/stroke_reader.h"

namespace Tuvani::Velvetpaw {

class MotionEnemy;

/// Brings the jelly monsters in, lets strokes hit them, and sends a star to the gauge for each that pops. It stands
/// where the cat does.
class MotionEnemyCreator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Harmless before Init.
    void Release();

    void InitCreateEnemyAppear();
    void ADDEnemy(bool boss);
    void RemoveEnemy(Ref<MotionEnemy> enemy) { std::erase(_enemyList, enemy); }
    /// Hits every monster whose first mark has this shape.
    void MotionAttack(MOTION_STATUS status);
    void EnemyKill(Ref<MotionEnemy> enemy);

    /// For a continue: all stand still, the nearest are pushed away, and then all go on.
    void EnemyIdle();
    void KnockBack();
    void Continue();

    const std::vector<Ref<MotionEnemy>>& EnemyList() const { return _enemyList; }

private:
    void InitSpawnPoints();
    /// Tops the monsters up.
    void CreateEnemy();

    void CreateStar(Vec2 position);
    void CreateStarBoss(Vec2 position);
    Ref<SceneObject> SpawnStar(Vec2 position, float scale, Ease ease);
    void FlyToGauge(Ref<SceneObject> star, bool fills);
    void CreateCoin(Vec2 position);

    Ref<MotionEnemy> _instanceEnemy;
    Ref<SceneObject> _instanceMotionstar;
    Ref<SceneObject> _instanceCoin;
    Ref<SceneObject> _starPivot;
    std::vector<Ref<SceneObject>> _spawnPointL;
    std::vector<Ref<SceneObject>> _spawnPointR;

    std::vector<Ref<MotionEnemy>> _enemyList;
    int _killcount = 0;
    int _createcount = 0;
};

}  // namespace Tuvani::Velvetpaw
