#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Ends an effect when its particles are done: destroys it, hides it or gives it back to the pool.
class DDestroyer : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts the lifetime: that of the longest particle system that does not loop, and at least `tiem`.
    void Init();

    bool awakeInit = true;
    bool dontDestroy = false;
    bool pooling = false;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllSteps(); }
    Task EndAfterLifetime();

    float _tiem = 0;  // seconds
};

}  // namespace Zelva
