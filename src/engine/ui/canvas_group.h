#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, disables or lets touches through all the UI on and below its object.
class CanvasGroup : public Component {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What all the groups on and above an object add up to.
    static Effect Of(const SceneObject& object);

    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;    // of buttons, toggles and the like
    bool blocksRaycasts = true;  // alpha 0 alone still takes touches
    bool ignoreParentGroups = false;
};

}  // namespace engine
