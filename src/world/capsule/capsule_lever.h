#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

/// The lever of a capsule machine. It points up, follows a finger that goes clockwise, and is turned once that finger
/// is nearly level with its axle.
class CapsuleLever : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows its hints and takes touches. `onTurned` comes once: when the child has turned it, or after `patience`
    /// seconds. By then it takes no more touches.
    void Activate(float patience, Callback<bool> onTurned);
    void Deactivate();

    void PlayTurnSounds() const;
    /// One whole turn by itself.
    Tween Spin();
    /// The turning hand and the sparkle.
    void HideHints();

private:
    void OnPress();
    void OnDrag();
    void OnRelease();
    void Finish(bool byChild);
    void OnGuideHandler();
    void OffGuideHandler();
    void PlaySound(std::string_view suffix) const;

    Ref<UserInput> _handleInput;
    Ref<SceneObject> _guideGo;
    Ref<SceneObject> _particle_readyHandler;
    std::string _soundPrefix;  ///< of the keys ending in _select, _lever, _01 and _02

    Callback<bool> _onTurned;  ///< true when the child did it
    Tween _autoTurn;
    float _prevAngle = 0;
    bool _handlerDrag = false;
};

}  // namespace Tuvani::Velvetpaw
