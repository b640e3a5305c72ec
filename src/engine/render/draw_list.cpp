#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/batcher.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

namespace engine {
namespace {

/// From this share of the view on, skipping a picture's clear and solid tiles is worth a second draw call.
constexpr float LARGE_SHARE = 0.1f;
constexpr float MAX_TILES = 16384;
/// The nine slices of a sliced picture, or the pieces round the edges of a tiled one.
constexpr std::size_t MOST_PARTS_KEPT = 9;

float Area(const Rect& rect) { return HasArea(rect) ? rect.Size().x * rect.Size().y : 0; }

/// Runs of tiles in a turned picture would show cracks between them.
bool IsUpright(const Affine& matrix) { return matrix.x.y == 0 && matrix.y.x == 0; }

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Keeps the part of a convex polygon whose uv lies on one side (1 above, -1 below) of a limit.
void CutPolygon(std::vector<MeshVertex>& polygon, int axis, float limit, float side) {
    std::vector<MeshVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& from = polygon[i];
        const MeshVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.uv[axis] - limit) * side;
        const float toDepth = (to.uv[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon = std::move(kept);
}

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// Beyond a picture's trim lie its neighbours on the page.
Mesh CutToTrim(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices, const Rect& trim) {
    Mesh mesh;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (const int axis : {0, 1}) {
            CutPolygon(polygon, axis, trim.min[axis], 1);
            CutPolygon(polygon, axis, trim.max[axis], -1);
        }
        const std::size_t first = mesh.vertices.size();
        mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
        for (std::size_t corner = first + 2; corner < mesh.vertices.size(); ++corner) {
            for (const std::size_t index : {first, corner - 1, corner}) mesh.indices.push_back(index);
        }
    }
    return mesh;
}

/// The cover tiles that `uv` touches, at least one: columns and rows from `first` up to `end`, in tiles of `scale`
/// by `scale` of the texture's own.
struct Tiles {
    Vec2 tile;  // the size of one, as a part of the texture
    glm::ivec2 first;
    glm::ivec2 end;
};

Tiles TilesUnder(const Texture& texture, const Rect& uv, int scale = 1) {
    const Vec2 tile = static_cast<float>(Texture::TILE_SIZE * scale) / texture.Size();
    const glm::ivec2 first(glm::floor(uv.min / tile));
    return {tile, first, glm::max(glm::ivec2(glm::ceil(uv.max / tile)), first + 1)};
}

/// The cover of a tile of `scale` by `scale` of the texture's own.
Texture::Cover CoverOf(const Texture& texture, int column, int row, int scale) {
    bool isClear = true, isSolid = true;
    for (int y = row * scale; y < (row + 1) * scale; ++y) {
        for (int x = column * scale; x < (column + 1) * scale; ++x) {
            const Texture::Cover cover = texture.TileCover(x, y);
            isClear &= cover == Texture::Cover::Clear;
            isSolid &= cover == Texture::Cover::Solid;
        }
    }
    return isClear ? Texture::Cover::Clear : isSolid ? Texture::Cover::Solid : Texture::Cover::Mixed;
}

/// Calls `use` with each run of tiles of one cover among the columns and rows from `first` up to `end`, in tiles.
template <class Use>
void ForEachRun(const Texture& texture, glm::ivec2 first, glm::ivec2 end, int scale, Texture::Cover cover, Use use) {
    std::optional<Rect> open;  // grows upwards while the next run is just as wide
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const int start = column;
            while (column < end.x && CoverOf(texture, column, row, scale) == cover) ++column;
            if (column == start) continue;
            const Rect run{Vec2(start, row), Vec2(column, row + 1)};
            if (open && open->min.x == run.min.x && open->max == Vec2(column, row)) {
                open->max = run.max;
                continue;
            }
            if (open) use(*open);
            open = run;
        }
    }
    if (open) use(*open);
}

/// Whether every tile of the texture under `uv` is opaque.
bool IsSolidUnder(const Texture& texture, const Rect& uv) {
    const auto [tile, first, end] = TilesUnder(texture, uv);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            if (texture.TileCover(column, row) != Texture::Cover::Solid) return false;
        }
    }
    return true;
}

}  // namespace

DrawList::DrawList(Batcher& batcher, const Rect& view, float pixelsPerUnit)
    : _batcher(batcher), _clips{view}, _pixelsPerUnit(pixelsPerUnit) {}

void DrawList::Draw(const Picture& picture, const Affine& toWorld, const Paint& paint) {
    DrawPart(picture, WHOLE, picture.Bounds(), toWorld, paint);
}

void DrawList::DrawStretched(const Picture& picture, const Rect& rect, const Affine& toWorld, const Paint& paint) {
    DrawPart(picture, WHOLE, rect, toWorld, paint);
}

void DrawList::DrawPart(const Picture& picture, const Rect& part, const Rect& rect, const Affine& toWorld,
                        const Paint& paint) {
    if (!IsVisible(picture, paint)) return;
    const PictureData& data = picture.Data();
    const Rect stored = Intersection(part, data.trim);
    if (!HasArea(stored)) return;

    const Rect uv = MapRect(stored, data.trim, data.uv);
    const Rect local = MapRect(stored, part, rect);
    // A picture drawn at its full size or larger reads its page's full pixels without mipmaps, so what the tiles of
    // the page say holds for it too.
    const Vec2 pixels = glm::abs(Vec2(toWorld.x.x, toWorld.y.y) * local.Size()) * _pixelsPerUnit;
    const Vec2 texels = glm::abs(uv.Size()) * data.texture->Size();
    const bool isSharp = texels.x < Batcher::SHARP_BELOW * pixels.x && texels.y < Batcher::SHARP_BELOW * pixels.y;
    const float shown = Area(Intersection(toWorld * local, View()));
    const bool isLarge = shown > LARGE_SHARE * Area(_clips.front());
    const bool isSharpInView = isSharp && shown > 0 && data.texture->KnowsCover();
    if (IsUpright(toWorld) && (isLarge || isSharpInView) && !_batcher.IsDrawingMask() &&
        !(paint.material && paint.material->GetShader())) {
        // Large pictures drawn small keep to tiles twice as large, in fewer pieces, as they always have: a piece's
        // corners move the edge between two mipmap levels by a little in a picture drawn at exactly 2 texels a pixel.
        AddByCover(data, uv, local, toWorld, paint, isSharp ? 1 : 2);
    } else {
        AddQuad(data, uv, local, toWorld, paint, false);
    }
}

void DrawList::DrawSliced(const Picture& picture, const Rect& rect, float borderScale, const Affine& toWorld,
                          const Paint& paint) {
    if (!IsVisible(picture, paint) || !HasArea(rect)) return;
    const Border& border = picture.Data().border;
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);

    // Borders that do not fit shrink on both axes, so round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array stops{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    std::array cuts{Vec2(0), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1)};
    cuts[2] = glm::max(cuts[2], cuts[1] + 1e-3f);  // borders that meet still leave a line to stretch

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (HasArea(cell(stops))) DrawPart(picture, cell(cuts), cell(stops), toWorld, paint);
        }
    }
}

void DrawList::DrawTiled(const Picture& picture, const Rect& rect, Vec2 tileSize, Vec2 offset, const Affine& toWorld,
                         const Paint& paint) {
    if (!IsVisible(picture, paint) || tileSize.x <= 0 || tileSize.y <= 0) return;
    if (!HasArea(Intersection(toWorld * rect, View()))) return;
    const Rect shown = Intersection(rect, toWorld.Inverse() * View());
    const Vec2 origin = rect.min - glm::fract(offset) * tileSize;
    const Rect tiles{glm::floor((shown.min - origin) / tileSize), glm::ceil((shown.max - origin) / tileSize)};
    if (!HasArea(tiles) || Area(tiles) > MAX_TILES) return;

    for (int row = tiles.min.y; row < tiles.max.y; ++row) {
        for (int column = tiles.min.x; column < tiles.max.x; ++column) {
            const Rect tile{origin + Vec2(column, row) * tileSize, origin + Vec2(column + 1, row + 1) * tileSize};
            const Rect piece = Intersection(tile, rect);
            DrawPart(picture, MapRect(piece, tile, WHOLE), piece, toWorld, paint);
        }
    }
}

void DrawList::DrawMesh(const Picture& picture, std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices, const Affine& toWorld, const Paint& paint) {
    if (!IsVisible(picture, paint) || indices.size() < 3) return;
    const PictureData& data = picture.Data();

    Mesh cut;
    if (BoundsOf(vertices, &MeshVertex::uv).Union(data.trim) != data.trim) {
        cut = CutToTrim(vertices, indices, data.trim);
        vertices = cut.vertices;
        indices = cut.indices;
    }

    std::vector<Vertex> placed;
    placed.reserve(vertices.size());
    bool isOpaque = true;
    for (const MeshVertex& vertex : vertices) {
        placed.push_back({toWorld * vertex.position, MapPoint(vertex.uv, data.trim, data.uv),
                          Tint(vertex.color * paint.color, paint.blend)});
        isOpaque &= placed.back().color.a == 255;
    }
    const bool solid = isOpaque && IsSolidUnder(*data.texture, BoundsOf(placed, &Vertex::uv));
    _batcher.Add({data.texture, paint.material, View(), solid, placed, indices});
}

void DrawList::PushClip(const Rect& worldRect) { _clips.push_back(Intersection(View(), worldRect)); }

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::BeginMask(float cutoff) { _batcher.BeginMask(cutoff); }

void DrawList::EndMask(bool inverted) { _batcher.EndMask(inverted); }

void DrawList::PopMask() { _batcher.PopMask(); }

bool DrawList::IsVisible(const Picture& picture, const Paint& paint) const {
    return picture && HasArea(View()) && Tint(paint.color, Blend::Normal).a > 0;
}

Pixel DrawList::Tint(const Color& color, Blend blend) const {
    const float alpha = std::clamp(color.a * (_batcher.IsDrawingMask() ? 1 : opacity), 0.0f, 1.0f);
    // A premultiplied colour without alpha adds light, so both blends share a batch.
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha});
}

void DrawList::AddQuad(const PictureData& picture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                       const Paint& paint, bool solid) {
    const Pixel tint = Tint(paint.color, paint.blend);
    const std::array corners = Corners(rect);
    const std::array uvs = Corners(uv);
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {toWorld * corners[i], uvs[i], tint};
    _batcher.Add({picture.texture, paint.material, View(), solid && tint.a == 255, quad, QUAD_INDICES});
}

void DrawList::AddByCover(const PictureData& picture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                          const Paint& paint, int scale) {
    const Texture& texture = *picture.texture;
    const auto [tile, first, end] = TilesUnder(texture, uv, scale);
    // A part that moves within its tiles finds the runs that it had, and so does each of the parts of a picture
    // drawn in parts, as slices or as tiles.
    const auto isOwn = [&](const std::shared_ptr<const CoverRuns>& runs) {
        return runs->texture == picture.texture && runs->version == texture.Version();
    };
    auto kept = std::ranges::find_if(picture.runs, [&](const std::shared_ptr<const CoverRuns>& runs) {
        return isOwn(runs) && runs->scale == scale && runs->first == first && runs->end == end;
    });
    if (kept == picture.runs.end()) {
        auto found = std::make_shared<CoverRuns>(picture.texture, texture.Version(), scale, first, end);
        ForEachRun(texture, first, end, scale, Texture::Cover::Solid,
                   [&](const Rect& run) { found->solid.push_back(run); });
        ForEachRun(texture, first, end, scale, Texture::Cover::Mixed,
                   [&](const Rect& run) { found->mixed.push_back(run); });
        std::erase_if(picture.runs, std::not_fn(isOwn));
        if (picture.runs.size() == MOST_PARTS_KEPT) picture.runs.pop_back();
        kept = picture.runs.insert(picture.runs.begin(), std::move(found));
    }
    const CoverRuns& runs = **kept;
    const auto add = [&](const Rect& tiles, bool solid) {
        const Rect run = Intersection({tiles.min * tile, tiles.max * tile}, uv);
        if (HasArea(run)) AddQuad(picture, run, MapRect(run, uv, rect), toWorld, paint, solid);
    };
    for (const Rect& tiles : runs.solid) add(tiles, true);
    for (const Rect& tiles : runs.mixed) add(tiles, false);
}

}  // namespace engine
