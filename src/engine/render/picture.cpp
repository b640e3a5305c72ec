/*
 * Makes and reads pictures, which are handles to shared data about a region of a texture. Named
 * ones come from the Atlas, others wrap a whole texture, and the white square and disc are built
 * once at first use. Reading an empty handle falls back to data of size 0, while ToTexture copies
 * a picture's pixels out of its page.
 */
#include "engine/render/picture.h"

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

TexturePtr DrawDisc() {
    constexpr int SIZE = 62;  // not a power of two, like the pages it shares draws with
    constexpr float RADIUS = SIZE / 2.0f;
    constexpr float EDGE_WIDTH = 3;
    TexturePtr texture = Texture::Create(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // How far the pixel's centre lies inside a circle half a pixel smaller than the disc,
            // so alpha rises over three pixels: in the middle row it is about 0 at x = 0, a third
            // at x = 1 and full from x = 3.
            const float depth = RADIUS - 0.5f - Distance(Vec2(x, y) + 0.5f, Vec2(RADIUS));
            texture->SetPixel(x, y, Color::White().WithAlpha(depth / EDGE_WIDTH));
        }
    }
    return texture;
}

}  // namespace

// Copies of a handle share this data and compare equal; two pictures built apart from the same
// values do not, as the pointers are compared.
Picture::Picture(PictureData data) : _data(std::make_shared<const PictureData>(std::move(data))) {}

Picture Picture::Load(std::string_view name) {
    Picture picture = Find(name);
    if (!picture) Log::Error("Missing picture {}", name);
    return picture;
}

Picture Picture::Find(std::string_view name) { return Atlas::Find(name); }

Picture Picture::FromTexture(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return {};
    // Read before the texture is moved from below.
    const Vec2 size = texture->Size();
    return Picture({.texture = std::move(texture), .size = size, .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
}

const Picture& Picture::White() {
    // Not a power of two on a side, like the pages it shares draws with.
    static const Picture white({.texture = Texture::Create(3, 3, {255, 255, 255, 255}), .size = {100, 100}});
    return white;
}

const Picture& Picture::Disc() {
    static const Picture disc({.texture = DrawDisc(), .size = {100, 100}});
    return disc;
}

const PictureData& Picture::Data() const {
    static const PictureData empty{.size = {0, 0}};
    return _data ? *_data : empty;
}

// A name without a slash comes back whole, as npos + 1 wraps round to 0.
std::string Picture::Name() const { return FullName().substr(FullName().rfind('/') + 1); }

Rect Picture::Bounds() const {
    const Vec2 units = Size() / Data().pixelsPerUnit;
    return {-Pivot() * units, (1.0f - Pivot()) * units};
}

TexturePtr Picture::ToTexture() const {
    if (!_data) return nullptr;
    const Texture& page = *_data->texture;
    const auto whole = [](Vec2 value) { return glm::ivec2(glm::round(value)); };
    const glm::ivec2 corner = whole(_data->uv.min * page.Size());
    const glm::ivec2 trimmed = whole(_data->uv.Size() * page.Size());
    // Texels the whole picture would take at the page's scale: 48 that are 0.75 of it make 64.
    // With a trim starting at 0.125 the margin is 8, so the second crop starts at -8 to put the
    // region back in its place, before resizing to design pixels.
    const Vec2 untrimmed = Vec2(trimmed) / _data->trim.Size();
    const glm::ivec2 margin = whole(_data->trim.min * untrimmed);
    const glm::ivec2 size = glm::max(whole(Size()), 1);

    const TexturePtr region = page.Crop(corner.x, corner.y, trimmed.x, trimmed.y);
    page.DropPixels();
    return region->Crop(-margin.x, -margin.y, whole(untrimmed).x, whole(untrimmed).y)->Resized(size.x, size.y);
}

void ReadField(const FieldValue& value, Picture& picture) {
    picture = value.Text().empty() ? Picture() : Picture::Load(value.Text());
}

// An empty or missing name leaves the texture null.
void ReadField(const FieldValue& value, TexturePtr& texture) {
    Picture picture;
    ReadField(value, picture);
    texture = picture.ToTexture();
}

}  // namespace engine
