#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

/// The guided first jump: all goes dark but one platform, and a hand taps the button that leads there.
class JumpTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    Task Play();
    /// Removes the hand for good.
    void Quit() { Destroy(_hand); }

private:
    Ref<SceneObject> _rightBtn;
    Ref<SceneObject> _hand;
    Ref<Sprite> _blind;
};

}  // namespace Tuvani::Velvetpaw
