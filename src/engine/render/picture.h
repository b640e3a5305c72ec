#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class FieldValue;

/// The edges of a sliced picture that keep their size, in design pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// What a Picture shows.
struct PictureData {
    std::string name;  // "atlas/picture"
    TexturePtr texture;
    Vec2 size;  // design pixels, before trimming
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    Rect trim{{0, 0}, {1, 1}};  // the part that is on the texture, as fractions of size
    Rect uv{{0, 0}, {1, 1}};    // where that part is, as fractions of the texture
    float pixelsPerUnit = 100;
    /// What drawing last found of the tiles under the parts of it that it drew, kept while its texture is unchanged.
    mutable std::vector<std::shared_ptr<const struct CoverRuns>> runs;
};

/// A cheap handle to a region of an atlas, or to a whole texture. An empty one is false, has size 0 and draws nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(PictureData data);

    /// The picture "atlas/picture". Logs an error when it is missing.
    static Picture Load(std::string_view name);
    /// The same, but quiet.
    static Picture Find(std::string_view name);
    static Picture FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// A white square of one unit, for plain colours.
    static const Picture& White();
    /// A white disc one unit across.
    static const Picture& Disc();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Picture&) const = default;

    const PictureData& Data() const;
    /// "atlas/picture".
    const std::string& FullName() const { return Data().name; }
    /// The name within its atlas.
    std::string Name() const;
    /// In design pixels.
    Vec2 Size() const { return Data().size; }
    Vec2 Pivot() const { return Data().pivot; }
    /// The untrimmed rectangle in units, with the pivot at the origin.
    Rect Bounds() const;

    /// A new texture of Size() pixels that holds the picture; null for an empty one.
    TexturePtr ToTexture() const;

private:
    std::shared_ptr<const PictureData> _data;
};

/// "atlas/picture"; null or the empty text gives none.
void ReadField(const FieldValue& value, Picture& picture);
/// The name of a picture, whose pixels are copied.
void ReadField(const FieldValue& value, TexturePtr& texture);

}  // namespace engine
