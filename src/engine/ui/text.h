#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A text in the UI; Lettering has its members. Without a width it does not wrap, and is aligned round its position.
/// Unlike other graphics it lets touches through, unless `raycastTarget` is set.
class Text : public Graphic, public Lettering, public ILayoutElement {
public:
    Text();
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// The width it needs without wrapping, and the height it needs at its present width.
    float PreferredWidth() const { return Measure(0).x; }
    float PreferredHeight() const { return Measure(GetRectTransform()->Width()).y; }
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    /// Always up to date.
    const TextLayout& GetLayout() const { return LayOut(GetRectTransform()->LocalRect()); }
    /// The id of the <link=id> at a screen point.
    std::optional<std::string> LinkAt(Vec2 screen) const;

    bool showCaret = false;  // after the last character
};

}  // namespace engine
