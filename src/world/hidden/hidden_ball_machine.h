#pragma once

#include "data/define.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class CapsuleGlobe;
class CapsuleLever;
class ToyItemHiddenShowcase;

/// The capsule machine, laid over the house for one play. It only shows the newest figure of the collection, which has
/// been paid for and stored before, so that leaving half way loses nothing.
class HiddenBallMachine : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Dispose();
    /// Gives the house back to the child.
    void OnEnd();

private:
    Task Appear();
    void OnShake(bool byChild);
    Task Shake();
    void OnBob();
    Task OnPopBall();
    void OfferBall();
    void BallOpen();
    void ShowFigure();
    Task FoldAway();
    Task FlyToSlot(Ref<ToyItemHiddenShowcase> showcase);
    Task FlyToGiftBox(Ref<ToyItemHiddenShowcase> showcase);

    Ref<CapsuleGlobe> _globe;
    Ref<CapsuleLever> _lever;
    Ref<UserInput> _ballInput;
    Ref<SceneObject> _panel;
    Ref<Sprite> _hiddenCat;
    Ref<Sprite> _dim;   // over the house
    Ref<Sprite> _dim2;  // over the machine too
    Ref<SceneObject> _particle_back;
    Ref<SceneObject> _particle_playHandler;
    Ref<SceneObject> _particle_balljump;
    Ref<SceneObject> _particle_ballopen;

    CAT_TYPE _catType = CAT_TYPE::none;
    int _bobsSinceKick = 0;
};

}  // namespace Tuvani::Velvetpaw
