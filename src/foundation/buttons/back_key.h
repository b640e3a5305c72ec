#pragma once

#include "foundation/library.h"

namespace Zelva {

class CustomUIButton;

/// Lets the back key complete the CustomUIButton on its object, while that is the one most recently enabled.
class BackKey : public Component {
public:
    void AddBackKey();
    void RemoveBackKey();

private:
    void OnEnable() override { AddBackKey(); }
    void OnDisable() override { RemoveBackKey(); }
    void Update() override;

    Ref<CustomUIButton> _backButton;
};

}  // namespace Zelva
