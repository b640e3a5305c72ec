#pragma once

#include "minigames/frame/game_manager.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {
class UIUserInput;
}

namespace Tuvani::Velvetpaw::RunGame {

class RunBG;
class RunObjectCreator;
class RunPlayerController;
class RunUI;

BOOST_DEFINE_ENUM_CLASS(RunGameThema, candy, forest, toy)

/// The run game: the cat runs by itself, and the child makes it jump for jellies and over obstacles. The manager owns
/// the speed of the world, and leads through the tutorial, the play and the finish.
class RunGameManager : public GameManagerOf<RunGameManager> {
public:
    static constexpr float GameSpeedDefault = 0.8f;
    static constexpr float GameSpeedBoost = GameSpeedDefault * 1.8f;

    void Describe(Fields& fields) override;
    void SetThema() override;
    void Init() override;
    void Release() override;
    void Quit() override;

    RunGameThema Thema() const { return _thema; }
    Ref<RunGame::RunPlayerController> RunPlayerController() const { return _runPlayerController; }
    Ref<RunGame::RunObjectCreator> RunObjectCreator() const { return _runObjectCreator; }
    Ref<RunGame::RunUI> RunUI() const { return _runUI; }

    float GameSpeed() const { return _gameSpeed; }
    /// Only during play.
    void SetGameSpeed(float value);
    void OnHit();
    void OnSetItem(int index);
    void ShakeGround();

private:
    Task GameStart() override;
    Task GameTutorial() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    void GameStop() override;
    Task GameCompleted() override;

    void StartRunning();
    void CameraZoomInOut();
    void HitBlink();
    /// Points at a thing until the cat is within `reach`, and there waits for a jump.
    Task TeachJump(Ref<SceneObject> thing, float reach, std::string narration);
    Ref<SceneObject> PointAt(Ref<SceneObject> thing, float height) const;
    void PauseForLesson(bool paused);
    Task RunToGoal();

    Ref<RunBG> _bg;
    Ref<Sprite> _hitwarning;
    Ref<RunGame::RunPlayerController> _runPlayerController;
    Ref<RunGame::RunObjectCreator> _runObjectCreator;
    Ref<SceneObject> _hand;
    Ref<Sprite> _fade;
    Ref<UIUserInput> _tutorialBtn;
    Ref<RunGame::RunUI> _runUI;
    Ref<SceneObject> _endTransform;
    Ref<Sprite> _box;

    RunGameThema _thema{};
    float _gameSpeed = 0;
    Subscription _courseWatch;
};

}  // namespace Tuvani::Velvetpaw::RunGame
