#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A component that knows how large its object would like to be.
class ILayoutElement {
public:
    virtual Vec2 PreferredSize() const = 0;

protected:
    ~ILayoutElement() = default;
};

/// Tells layouts another preferred size for its object, or to leave it alone.
class LayoutElement : public UIComponent {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
    Vec2 preferredSize{-1, -1};  // negative: no opinion
    Vec2 minSize{0, 0};
};

/// A component that sizes or places rectangles, after the late hooks of each frame.
class LayoutController : public UIComponent {
public:
    /// True when it changed something. `force` also puts back what others have moved since.
    virtual bool Arrange(bool force) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its object to its text, its picture or its layout group.
class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool Arrange(bool force) override;

    bool horizontal = false;
    bool vertical = false;
};

namespace Layout {

/// Its present size, where nothing on the object has a preference.
Vec2 PreferredSize(const RectTransform& rect);

/// Settles the layouts on and below an object now.
void Rebuild(Ref<SceneObject> object);
/// For the frame loop.
void SettleAll();

}  // namespace Layout
}  // namespace engine
