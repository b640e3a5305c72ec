/*
 * Draws the lettering with an optional caret and finds links, both in the object's local space and
 * from the layout for its present rectangle.
 */
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Text);

Text::Text() {
    color = INK_COLOR;
    raycastTarget = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeLettering(fields);
}

void Text::Draw(DrawList& list) {
    DrawLettering(list, GetRectTransform()->LocalRect(), Object()->WorldMatrix(), GetPaint());
    if (!showCaret) return;
    constexpr float CARET_WIDTH = 2;
    // The layout says where the caret stands, and the width is added to its right.
    const Rect caret = GetLayout().caret;
    list.DrawStretched(Picture::White(), {caret.min, caret.max + Vec2(CARET_WIDTH, 0)}, Object()->WorldMatrix(),
                       GetPaint());
}

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
    const TextLayout& layout = GetLayout();
    // A negative index means that no link is there.
    const int link = layout.LinkAt(GetRectTransform()->ScreenToLocal(screen));
    return link < 0 ? std::nullopt : std::optional(layout.links[link]);
}

}  // namespace engine
