#pragma once

#include "data/tables/db_rows.h"
#include "minigames/frame/game_manager.h"
#include "minigames/motion/stroke_reader.h"

namespace Tuvani::Velvetpaw {

class MotionBG;
class MotionEnemyCreator;
class MotionEngine;
class MotionPlayerController;
class MotionTutorial;
class MotionUI;

BOOST_DEFINE_ENUM_CLASS(MotionGameThema, arcade, cafe, storage)

/// The game of strokes: jelly monsters hop towards the cat, and the child pops them by drawing the marks they carry.
class MotionGameManager : public GameManagerOf<MotionGameManager> {
public:
    void Describe(Fields& fields) override;

    void SetThema() override;
    void Init() override;
    void Release() override;
    void Quit() override;

    /// A stroke is being drawn.
    void MotionReady();
    /// A stroke has ended.
    void MotionCompleted(MOTION_STATUS status);
    void EnemyKill();
    /// A star has reached the gauge.
    void SetFill();
    /// A monster has reached the cat.
    void OnHit();

    Ref<Velvetpaw::MotionEngine> MotionEngine() const { return _motionEngine; }
    Ref<MotionPlayerController> Player() const { return _player; }
    Ref<Velvetpaw::MotionUI> MotionUI() const { return _motionUI; }
    const Velvetpaw::DBMotionGameData& DBMotionGameData() const { return _level; }

    MotionGameThema Thema = MotionGameThema::arcade;

private:
    Task GameStart() override;
    Task GameTutorial() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    Task GameCompleted() override;

    Ref<MotionEnemyCreator> _motionEnemyCreator;
    Ref<Velvetpaw::MotionEngine> _motionEngine;
    Ref<MotionPlayerController> _player;
    Ref<Velvetpaw::MotionUI> _motionUI;
    Ref<MotionBG> _motionBg;
    Ref<MotionTutorial> _tutorial;

    Velvetpaw::DBMotionGameData _level;
    int _killcount = 0;
    int _fillcount = 0;
};

}  // namespace Tuvani::Velvetpaw
