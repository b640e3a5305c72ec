/*
 * Holds the trampoline game together: it keeps the cat, the trampoline, the balloon creator, the
 * background and the HUD, and overrides the tasks for tutorial, play, continuing, restart and
 * completion. The cat reaches it through `instance()`, to report a miss with OnHit and to pass its
 * slow item on to SetSlow. The HUD takes its goal from the data row kept here.
 */
#pragma once

#include "data/tables/db_rows.h"
#include "minigames/frame/game_manager.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

class TrampolineBalloon;
class TrampolineBalloonCreator;
class TrampolineBG;
class TrampolineController;
class TrampolinePlayerController;
class TrampolineUI;

/// The trampoline game: the child keeps a trampoline under the bouncing cat, which pops balloons for their stars.
class TrampolineGameManager : public GameManagerOf<TrampolineGameManager> {
public:
    enum class TrampolineGameThema { forest, sea, space };
    // The list must repeat the enumerators above: one left out here is unknown to code that looks
    // the names up at run time.
    BOOST_DESCRIBE_NESTED_ENUM(TrampolineGameThema, forest, sea, space)
    enum class TrampolineBalloonType { itemwide, itemslow, balloon };

    void Describe(Fields& fields) override;
    void SetThema() override;
    void Init() override;
    void Release() override;
    void Quit() override { Destroy(_handDrag); }

    /// The cat has touched it.
    void PopBalloon(Ref<TrampolineBalloon> balloon);
    /// The cat has missed the trampoline.
    void OnHit();
    // The cat calls this with true in every update while its slow item runs, so repeated calls
    // must do no harm.
    void SetSlow(bool active);

    Ref<TrampolinePlayerController> PlayerController() const { return _playerController; }

    TrampolineGameThema Thema = TrampolineGameThema::forest;
    // The member has the same name as its type, so the type is written with its namespace.
    Velvetpaw::DBTrampolineGameData DBTrampolineGameData;
    bool IsTutorial = false;
    float TimeScale = 1;

private:
    Task GameStart() override;
    Task GameTutorial() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    Task GameCompleted() override;

    Task TeachDragging();
    Task BringCatBack();
    Task TopUpSoon();
    void GiveStarOrCoin(Vec2 at);
    void BackToStart(float inputDelay = 0);
    void EndItems();

    Ref<TrampolineUI> _trampolineUI;
    Ref<TrampolineBG> _bg;
    Ref<TrampolineController> _trampolineController;
    Ref<TrampolineBalloonCreator> _trampolineBalloonCreator;
    Ref<TrampolinePlayerController> _playerController;
    std::vector<Ref<SceneObject>> _bgParticle;  ///< by theme
    Ref<Sprite> _dim;
    Ref<SceneObject> _handDrag;
    int _popCount = 0;  ///< stars won
};

using TrampolineBalloonType = TrampolineGameManager::TrampolineBalloonType;

}  // namespace Tuvani::Velvetpaw
