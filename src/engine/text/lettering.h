#pragma once

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/text/text_layout.h"

namespace engine {

/// The colour that a text has unless it is given another.
inline constexpr Color INK_COLOR = Color::Bytes(0x5b, 0x3a, 0x4a);

/// A text and its look: what the UI's Text and the world's WorldText share. Set the members freely.
class Lettering : public TextStyle {
public:
    std::string text;
    float outline = 0;  // design pixels
    Color outlineColor = INK_COLOR;

protected:
    void DescribeLettering(Fields& fields);
    /// Laid out again only when something has changed.
    const TextLayout& LayOut(const Rect& box) const { return Cached(_placed, box, bestFit); }
    /// At full size, wrapped to `width` unless that is 0.
    Vec2 Measure(float width) const;
    void DrawLettering(DrawList& list, const Rect& box, const Affine& toWorld, const Paint& paint) const;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    const TextLayout& Cached(std::optional<Cache>& cache, const Rect& box, bool shrink) const;

    mutable std::optional<Cache> _placed;
    mutable std::optional<Cache> _wrapped;
    mutable std::optional<Cache> _unwrapped;
};

}  // namespace engine
