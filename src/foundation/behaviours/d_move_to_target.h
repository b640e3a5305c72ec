#pragma once

#include "foundation/library.h"

namespace engine {
class BoxCollider;
}

namespace Zelva {

/// Stays on a target, but keeps its own screen-sized box inside a boundary.
class DMoveToTarget : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActive(bool active) { _active = active; }

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<SceneObject> _target;
    Ref<BoxCollider> _collider;
    Ref<BoxCollider> _boundary;
    bool _active = false;
};

}  // namespace Zelva
