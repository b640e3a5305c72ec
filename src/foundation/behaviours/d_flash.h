#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Lights up what its object draws.
class DFlash : public Component {
public:
    virtual void SetActiveLight(bool active) = 0;
    void Reset() { SetActiveLight(false); }
};

/// For a skeleton.
class DSpineFlash : public DFlash {
public:
    void SetActiveLight(bool active) override;
};

/// For a sprite.
class DSpriteFalsh : public DFlash {
public:
    void SetActiveLight(bool active) override;
};

}  // namespace Zelva
