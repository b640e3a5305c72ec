#pragma once

#include "minigames/run/run_game_manager.h"

namespace Zelva {
class DBGLoopObject;
}

namespace Tuvani::Velvetpaw::RunGame {

/// The scrolling world: far and near scenery, the ground and the course, all at the manager's speed.
class RunBG : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The layers keep their last speeds.
    void Release() { _disposable.Dispose(); }
    /// The scenery goes back to where it began.
    void Reset();
    void SetThema(RunGameThema thema);
    void SetSpeed(float value);
    void ShakeGround();

private:
    std::vector<Ref<DBGLoopObject>> _bg;
    std::vector<Ref<Sprite>> _bgs;
    std::vector<Ref<SceneObject>> _nears;  ///< one for each theme
    Ref<Sprite> _ground;
    Ref<DBGLoopObject> _objectPivot;

    std::vector<Ref<DBGLoopObject>> _nearbg;
    std::vector<Vec2> _nearInitPosition;
    float _offset = 0;  ///< ground tiles a second
    Subscriptions _disposable;
};

}  // namespace Tuvani::Velvetpaw::RunGame
