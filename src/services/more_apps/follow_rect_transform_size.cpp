/*
 * Copies the target's size again on each update, so later changes of the target are followed too.
 * Width and height are switched separately and both start on; the target must be set while either
 * is on.
 */
#include "engine/ui/rect_transform.h"
#include "foundation/library.h"

namespace Zelva {

/// Keeps its rectangle as wide or as high as another.
class FollowRectTransformSize : public UIComponent {
public:
    void Describe(Fields& fields) override {
        UIComponent::Describe(fields);
        fields("target", _target)("followWidth", _followWidth)("followHeight", _followHeight);
    }

private:
    void Update() override {
        if (_followWidth) GetRectTransform()->SetWidth(_target->Width());
        if (_followHeight) GetRectTransform()->SetHeight(_target->Height());
    }

    Ref<RectTransform> _target;
    bool _followWidth = true;
    bool _followHeight = true;
};

REGISTER_COMPONENT(FollowRectTransformSize);

}  // namespace Zelva
