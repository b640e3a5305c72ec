/*
 * Repeats the layout controllers until a pass changes nothing or the passes run out. Controllers
 * join a shared list when enabled and leave it when disabled; SettleAll walks that list, while
 * Rebuild gathers the controllers of one subtree. Layout::PreferredSize is where they ask what
 * size an object would like.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);

namespace {

// Widths flow down the hierarchy and heights flow up, a level a pass at worst.
constexpr int MAX_PASSES = 8;

using Controllers = std::vector<Ref<LayoutController>>;
struct EnabledControllers : Controllers {};

void Settle(const Controllers& controllers, bool force) {
    bool changed = true;
    for (int pass = 0; changed && pass < MAX_PASSES; ++pass) {
        changed = false;
        // Arrange must not enable or disable a controller, as that would alter the list being
        // walked here.
        for (const Ref<LayoutController>& controller : controllers) {
            // Forcing is for the first pass only: a forced group reports a change each time, which
            // would use up all the passes.
            if (controller->IsEnabled()) changed |= controller->Arrange(force && pass == 0);
        }
    }
}

/// A layout group speaks for its object before the picture behind it does.
Ref<ILayoutElement> Spokesman(const RectTransform& rect) {
    if (const Ref<LayoutGroup> group = rect.GetComponent<LayoutGroup>()) return group;
    return rect.GetComponent<ILayoutElement>();
}

}  // namespace

void LayoutElement::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("ignoreLayout", ignoreLayout)("preferredSize", preferredSize)("minSize", minSize);
}

void LayoutController::OnEnable() { PerRun<EnabledControllers>().push_back(this); }
void LayoutController::OnDisable() { std::erase(PerRun<EnabledControllers>(), this); }

void ContentSizeFitter::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("horizontal", horizontal)("vertical", vertical);
}

bool ContentSizeFitter::Arrange(bool force) {
    RectTransform& rect = *GetRectTransform();
    const Vec2 before = rect.SizeDelta();
    // Width goes first, since the preferred height can depend on it, as in a grid that fits its
    // columns to the width.
    if (horizontal) rect.SetWidth(Layout::PreferredSize(rect).x);
    if (vertical) rect.SetHeight(Layout::PreferredSize(rect).y);
    return rect.SizeDelta() != before;
}

Vec2 Layout::PreferredSize(const RectTransform& rect) {
    const Ref<ILayoutElement> spokesman = Spokesman(rect);
    const Vec2 size = spokesman ? spokesman->PreferredSize() : rect.Size();
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    if (!element) return size;
    const auto hasOpinion = glm::greaterThanEqual(element->preferredSize, Vec2(0));
    // Decided per axis, with the minimum last: a size of (80, 30), a preference of (-1, 50) and a
    // minimum of (100, 0) give (100, 50).
    return glm::max(glm::mix(size, element->preferredSize, hasOpinion), element->minSize);
}

void Layout::Rebuild(Ref<SceneObject> object) {
    Settle(object->GetComponentsInChildren<LayoutController>(Include::Inactive), true);
}

void Layout::SettleAll() { Settle(PerRun<EnabledControllers>(), false); }

}  // namespace engine
