#pragma once

#include "minigames/frame/hud/game_gauge_course.h"
#include "minigames/frame/hud/game_gauge_star.h"

namespace engine {
class Text;
}

namespace Tuvani::Velvetpaw {

class GameHeart;

/// A mini game's HUD: the info panel with the hearts and the score, and a gauge. It shows the manager's result.
class GameUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// At every start and restart: shows the HUD with whole hearts, and hides the info panel.
    virtual void Init();
    /// Harmless before Init.
    virtual void Release();

    void ShowInfo() { _infoRect->SetActive(true); }
    void ShowGauge() { _gauge->Show(); }
    void HideGauge() { _gauge->Hide(); }
    /// Where the gauge's marker is in the world, for things to fly to.
    Vec2 GaugePoint() const { return _gauge->Point()->Position(); }

    /// The manager's LoseLife and RegainLife call these.
    void OnHit();
    void OnFill();

    /// Shows the score's plate, with this icon.
    void SetupScore(Picture sprite);
    /// From now on the score's text follows the result's score.
    void SetupGameObservable();
    void DisposeScoreObservable() { _disposable.Dispose(); }

protected:
    Ref<GameHeart> _gameHeart;
    Ref<GameGauge> _gauge;
    Ref<Image> _scoreIcon;
    Ref<Text> _scoreText;
    Ref<SceneObject> _infoRect;

private:
    Subscription _disposable;
};

/// The HUD of a game with a star gauge, which says what the goal is.
class GameStarUI : public GameUI {
public:
    void Init() override;
    void SetValue(int value) { Gauge()->SetValue(value); }
    Ref<GameGaugeStar> Gauge() const { return _gauge->GetComponent<GameGaugeStar>(); }

protected:
    virtual int Goal() const = 0;
    virtual Picture GaugeIcon() const { return GameGauge::PlayCatIcon(); }
};

/// The HUD of a game with a course gauge and a running score.
class GameCourseUI : public GameUI {
public:
    void Init() override;
    void SetGaugeValue(float value) { Gauge()->SetValue(value); }
    Ref<GameGaugeCourse> Gauge() const { return _gauge->GetComponent<GameGaugeCourse>(); }
};

}  // namespace Tuvani::Velvetpaw
