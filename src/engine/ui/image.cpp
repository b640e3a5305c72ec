/*
 * Draws a picture, or plain white where there is none, tinted by the graphic's paint. Draw fits
 * the rectangle and then picks one way: a pie for a partial turning fill, slices, a cropped part,
 * tiles, or a plain stretch. Partial fills are worked out as fractions of a unit square, which
 * serve both as picture coordinates and, through PointIn, as places in the rectangle.
 */
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

bool HasBorder(const Picture& picture) {
    const Border& border = picture.Data().border;
    return border.left + border.bottom + border.right + border.top > 0;
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// Where a ray from the middle of the unit square leaves it.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Dividing by the larger component pushes the direction out to the square's border: 90 degrees
    // gives (0.5, 1), and 45 degrees gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture)("type", type)("preserveAspect", preserveAspect)("borderScale", borderScale);
    fields("fill", fill)("fillAmount", fillAmount)("fillStartAngle", fillStartAngle)("isSized", _isSized);
}

void Image::OnFieldsSet() {
    Graphic::OnFieldsSet();
    // The flag is a described field, so sizing happens once and a size of zero set later is kept.
    if (std::exchange(_isSized, true)) return;
    const Ref<RectTransform> rect = GetRectTransform();
    Vec2 size = rect->SizeDelta();
    for (const int axis : {0, 1}) {
        // Only an axis whose anchors meet is filled in. Between spread anchors, a zero delta means
        // filling the span exactly.
        if (size[axis] == 0 && rect->GetAnchors().min[axis] == rect->GetAnchors().max[axis])
            size[axis] = picture.Size()[axis];
    }
    rect->SetSizeDelta(size);
}

void Image::SetNativeSize() {
    if (!picture) return;
    const Ref<RectTransform> rect = GetRectTransform();
    // The anchors close on the point that the pivot marks between them: a span of 0 to 1 with a
    // pivot of 0.25 becomes 0.25.
    const Vec2 anchor = glm::mix(rect->GetAnchors().min, rect->GetAnchors().max, rect->Pivot());
    rect->SetAnchors({anchor, anchor});
    rect->SetSizeDelta(picture.Size());
}

void Image::SetTexture(TexturePtr texture) { picture = texture ? Picture::FromTexture(std::move(texture)) : Picture(); }

void Image::Draw(DrawList& list) {
    const Picture& shown = picture ? picture : Picture::White();
    const Rect rect = DrawnRect();
    const Affine& toWorld = Object()->WorldMatrix();
    if (rect.Width() <= 0 || rect.Height() <= 0 || (fill != FillMethod::None && fillAmount <= 0)) return;

    const bool isSliced = type == ImageType::Sliced || (type == ImageType::Auto && HasBorder(shown));
    // A full fill counts as no fill, so a tiled image tiles only when complete; a partial one
    // shows a stretched part.
    const bool isPartial = fill != FillMethod::None && fillAmount < 1;
    if (isPartial && (fill == FillMethod::Clockwise || fill == FillMethod::CounterClockwise)) {
        DrawPie(list, shown, rect);
    } else if (isSliced) {
        // A sliced picture is not cropped but drawn whole in a smaller box, so its borders stay:
        // at 0.3 to the right, a box 200 wide becomes 60.
        const Rect part = isPartial ? FilledPart() : Rect{{0, 0}, {1, 1}};
        list.DrawSliced(shown, {PointIn(rect, part.min), PointIn(rect, part.max)}, borderScale, toWorld, GetPaint());
    } else if (isPartial) {
        const Rect part = FilledPart();
        list.DrawPart(shown, part, {PointIn(rect, part.min), PointIn(rect, part.max)}, toWorld, GetPaint());
    } else if (type == ImageType::Tiled) {
        list.DrawTiled(shown, rect, shown.Size() * borderScale, {}, toWorld, GetPaint());
    } else {
        list.DrawStretched(shown, rect, toWorld, GetPaint());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform()->LocalRect();
    if (!preserveAspect || !picture) return rect;
    // The smaller scale wins. A 100 by 50 picture in a 200 by 200 rectangle has scales 2 and 4,
    // and is drawn 200 by 100, with the pivot still at the local origin.
    const Vec2 room = rect.Size() / picture.Size();
    const Vec2 size = picture.Size() * std::min(room.x, room.y);
    const Vec2 pivot = GetRectTransform()->Pivot();
    return {-size * pivot, size * (1.0f - pivot)};
}

Rect Image::FilledPart() const {
    Rect part{{0, 0}, {1, 1}};
    if (fill == FillMethod::Right) part.max.x = fillAmount;
    if (fill == FillMethod::Left) part.min.x = 1 - fillAmount;
    if (fill == FillMethod::Up) part.max.y = fillAmount;
    if (fill == FillMethod::Down) part.min.y = 1 - fillAmount;
    return part;
}

void Image::DrawPie(DrawList& list, const Picture& shown, const Rect& rect) const {
    const float sweep = 360 * fillAmount;
    // Angles grow counterclockwise, so a clockwise fill ends at the start angle. From 90 with an
    // amount of 0.25 it covers 0 to 90, the top right quarter.
    const float from = fill == FillMethod::Clockwise ? fillStartAngle - sweep : fillStartAngle;
    std::vector<MeshVertex> vertices;
    const auto add = [&](Vec2 fraction) { vertices.push_back({PointIn(rect, fraction), fraction}); };

    add({0.5f, 0.5f});
    add(EdgePoint(from));
    // Starts at the first corner strictly past `from`, since the outline must bend at each corner
    // inside the sweep. For 0 to 90 that is 45 alone.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; corner < from + sweep; corner += 90)
        add(EdgePoint(corner));
    add(EdgePoint(from + sweep));

    std::vector<std::uint16_t> indices;
    // A fan of triangles around the centre, vertex 0.
    for (std::uint16_t i = 2; i < vertices.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i - 1), i});
    list.DrawMesh(shown, vertices, indices, Object()->WorldMatrix(), GetPaint());
}

}  // namespace engine
