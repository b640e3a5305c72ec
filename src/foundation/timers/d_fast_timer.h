#pragma once

#include "foundation/library.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zelva {

/// A developer's aid that speeds the game up, from a button or while the space key is held.
class DFastTimer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes round three times, five times and normal speed.
    void OnClick();
    void SetSpeed(float speed);
    void Reset() { SetSpeed(1); }
    void ViewUpdate();

    float Speed = 3;

private:
    void Start() override;
    void Update() override;

    Ref<Button> _button;
    Ref<Text> _text;
    int _step = 0;
};

}  // namespace Zelva
