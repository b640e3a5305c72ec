/*
 * Builds and fills textures pixel by pixel; the functions that write pixels call Apply once, after
 * the last of them.
 */
#include "foundation/common/textures.h"

namespace Zelva::DCommon {
namespace {

// `to` is excluded, and the area must hold at least one pixel, because the sum is divided by its
// size.
Color Average(const Texture& texture, glm::ivec2 from, glm::ivec2 to) {
    Color sum = Color::Clear();
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) sum = sum + texture.GetPixel(x, y);
    }
    return sum * (1.0f / ((to.x - from.x) * (to.y - from.y)));
}

}  // namespace

TexturePtr GetClone(const Texture& t) {
    TexturePtr clone = Texture::Create(t.Width(), t.Height());
    std::ranges::transform(t.Pixels(), clone->EditPixels().begin(),
                           [](Pixel pixel) { return pixel.a > 0 ? pixel : Pixel{}; });
    clone->Apply();
    return clone;
}

void CopyTexture(const Texture& source, const Rect& sourceRect, Texture& destination) {
    const glm::ivec2 corner = sourceRect.min;
    const glm::ivec2 size = sourceRect.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) destination.SetPixel(x, y, source.GetPixel(corner.x + x, corner.y + y));
    }
    destination.Apply();
}

Picture ToSprite(TexturePtr t, int pixelsPerUnit) {
    return Picture::FromTexture(std::move(t), {0.5f, 0.5f}, pixelsPerUnit);
}

TexturePtr ResizeTexture(const Texture& source, Vec2 size) {
    TexturePtr resized = Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    const Vec2 footprint = source.Size() / size;
    for (int y = 0; y < resized->Height(); ++y) {
        for (int x = 0; x < resized->Width(); ++x) {
            // Shrinking 100 pixels to 50 gives a footprint of 2: new pixel 1 is centred on 2,
            // covers 1 to 3 and averages the old pixels 1 and 2. Pixel 0 would cover -1 to 1 and
            // is cut to old pixel 0. Rounding outwards keeps at least one pixel in the area when
            // the texture grows.
            const Rect area = Rect::FromCenter(Vec2(x, y) * footprint, footprint);
            resized->SetPixel(
                x, y,
                Average(source, glm::max(glm::floor(area.min), 0.0f), glm::min(glm::ceil(area.max), source.Size())));
        }
    }
    resized->Apply();
    return resized;
}

}  // namespace Zelva::DCommon
