#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonAnimation;
}
namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

/// Scenery that answers a tap with a motion and a sound. Those named "curtain", "moon" and "palm" have tricks of
/// their own.
class DecoItem : public Component {
public:
    void Describe(Fields& fields) override;
    void SetInteraction(bool active);

private:
    void Awake() override;
    void Start() override;
    void OnRelease();
    void RestFor(float seconds);
    void Switch();
    void React();
    void DrawCurtain();

    std::string _soundkey;
    bool _isToggle = false;  // it switches between two loops, instead of playing once
    bool _toggle = false;
    bool _active = true;
    Ref<UserInput> _userInput;
    Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace Tuvani::Velvetpaw
