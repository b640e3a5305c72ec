/*
 * Combines the enabled groups from an object up to the root into one effect.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

CanvasGroup::Effect CanvasGroup::Of(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        const Ref<CanvasGroup> group = holder->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // Alphas multiply, so 0.5 within 0.5 gives 0.25, while one false flag is enough to switch
        // the whole result off.
        effect.alpha *= Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        // Tested last, so the group that shuts out its parents still counts itself; a disabled one
        // shuts out nothing.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    fields("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
