#pragma once

#include "engine/tween/tween.h"
#include "minigames/trampoline/trampoline_game_manager.h"

namespace Tuvani::Velvetpaw {

/// Keeps the level's number of balloons in the air, each in an area of its own, and makes what flies out of them.
class TrampolineBalloonCreator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();

    void CreateBalloonTutorial();
    /// Tops the air up, except in the tutorial.
    void CreateBalloon();
    /// Whether an item is due that comes every `dbpoint` balloons, `dbcount` times at most, and has come `count` times.
    bool CheckItem(int dbpoint, int dbcount, int count) const;
    void RemoveBalloon(Ref<TrampolineBalloon> balloon) { std::erase(_balloonList, balloon); }
    void AllBalloonPop();

    void CreateStar(Vec2 start, Vec2 end, Action oncompleted);
    void CreateCoin(Vec2 start);

    /// Those that have not been popped.
    const std::vector<Ref<TrampolineBalloon>>& BalloonList() const { return _balloonList; }

private:
    std::vector<int> FreeAreas() const;
    TrampolineBalloonType TakeNextType();
    Ref<TrampolineBalloon> SpawnBalloon(Ref<SceneObject> parent, Vec2 localPosition);
    /// A star or a coin that grows and rises out of a balloon.
    Tween Emerge(Ref<SceneObject> prize, Vec2 start);

    Ref<TrampolineBalloon> _instanceBalloon;
    Ref<SceneObject> _balloonPivot;
    std::vector<Ref<SceneObject>> _areaTransforms;
    Ref<Sprite> _instanceCoin;
    Ref<Sprite> _instanceStar;  ///< its first child is its tail
    Ref<SceneObject> _starPivot;

    std::vector<Ref<TrampolineBalloon>> _balloonList;
    int _wideAppearCount = 0;
    int _turtleAppearCount = 0;
    int _createBalloonCount = 0;
};

}  // namespace Tuvani::Velvetpaw
