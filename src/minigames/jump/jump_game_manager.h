#pragma once

#include "data/tables/db_rows.h"
#include "minigames/frame/game_manager.h"

namespace Tuvani::Velvetpaw {

class JumpBG;
class JumpPlatformCreator;
class JumpPlayerController;
class JumpTutorial;
class JumpUI;

/// The jump game: the cat climbs a tower of bubbles, one row up and one column aside at every tap.
class JumpGameManager : public GameManagerOf<JumpGameManager> {
public:
    enum class JumpGameThema { hill, dessert, cloud };
    BOOST_DESCRIBE_NESTED_ENUM(JumpGameThema, hill, dessert, cloud)

    void Describe(Fields& fields) override;
    void SetThema() override;
    void Init() override;
    void Release() override;
    void Dispose() override;

    /// The cat has landed on this row.
    void SetStep(int step);
    /// The platform there has burst.
    void Attack(int row, int column);
    /// The cat has fallen.
    void OnHit();

    Ref<JumpPlatformCreator> PlatformCreator() const { return _platformCreator; }
    Ref<JumpPlayerController> PlayerController() const { return _playerController; }
    Ref<JumpBG> JumpBg() const { return _jumpBg; }
    /// This game's copy of its level, in which `step` is the number of the goal row.
    const DBJumpGameData& dbJumpGameData() const { return _level; }

    JumpGameThema Thema = JumpGameThema::hill;

protected:
    Task GameTutorial() override;
    Task GameStart() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    Task GameCompleted() override;

private:
    void SetUpPlay();

    Ref<JumpTutorial> _jumpTutorial;
    Ref<JumpPlatformCreator> _platformCreator;
    Ref<JumpPlayerController> _playerController;
    Ref<JumpUI> _jumpUI;
    Ref<JumpBG> _jumpBg;
    std::vector<Ref<SceneObject>> _groundLife;  ///< by theme: what moves on the land, in the cut scene too
    DBJumpGameData _level;
};

}  // namespace Tuvani::Velvetpaw
