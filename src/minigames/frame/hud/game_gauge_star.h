#pragma once

#include "minigames/frame/hud/game_gauge.h"

namespace Tuvani::Velvetpaw {

/// A gauge that counts up to a goal, and lights a star at each third of it.
class GameGaugeStar : public GameGauge {
public:
    void Describe(Fields& fields) override;

    /// Empty, and off the screen until Show.
    void Init(int max);
    void SetValue(int value);
    void SetIconSprite(Picture sprite);
    void Hide() override;
    void Release() override { SetValue(0); }

protected:
    using GameGauge::GameGauge;

private:
    void FocusStar(size_t index);

    int _max = 30;
    Ref<Image> _catIcon;
    std::vector<Ref<SceneObject>> _starts;          ///< the lit stars
    std::vector<Ref<SceneObject>> _starTransforms;  ///< their sockets, which pulse
    Ref<SceneObject> _focusStar;                    ///< in front of the marker, and with the sockets' origin
    std::string _starOnParticlename;
    std::string _starOnsoundname;
};

class GameGaugeVerticalStar : public GameGaugeStar {
public:
    GameGaugeVerticalStar() : GameGaugeStar({.isUpright = true, .hidden = -150, .shown = 55}) {}
};

class GameGaugeHorizontalStar : public GameGaugeStar {
public:
    GameGaugeHorizontalStar() : GameGaugeStar({.isUpright = false, .hidden = 150, .shown = -35}) {}
};

}  // namespace Tuvani::Velvetpaw
