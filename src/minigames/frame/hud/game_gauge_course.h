#pragma once

#include <functional>

#include "minigames/frame/hud/game_gauge.h"

namespace Tuvani::Velvetpaw {

/// A gauge on which the cat travels towards the goal, or towards the gift box that waits there.
class GameGaugeCourse : public GameGauge {
public:
    void Describe(Fields& fields) override;

    /// Empty, and off the screen until Show.
    void Init();
    /// From 0 to 1.
    virtual void SetValue(float value) = 0;
    void SetImage(Picture start, Picture end);
    void Show() override;
    void Release() override;

protected:
    using GameGauge::GameGauge;

private:
    Ref<Image> _startImage;
    Ref<Image> _endImage;
};

/// The climb of the jump game.
class GameGaugeHeight : public GameGaugeCourse {
public:
    GameGaugeHeight() : GameGaugeCourse({.isUpright = true, .hidden = -150, .shown = 60}) {}
    void SetValue(float value) override;
};

/// The distance of the run game.
class GameGaugeWidth : public GameGaugeCourse {
public:
    GameGaugeWidth() : GameGaugeCourse({.isUpright = false, .hidden = 100, .shown = -40}) {}
    void SetValue(float value) override;
    /// Until Release, shows the course's progress in every frame of play.
    void OnGuadePlay(std::function<float()> progress);
    void Release() override;

private:
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
