#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

/// Copies of textures.
namespace Zelva::DCommon {

/// Wholly transparent pixels also lose their colour.
TexturePtr GetClone(const Texture& t);
/// Copies a rectangle of pixels to the destination's bottom left corner.
void CopyTexture(const Texture& source, const Rect& sourceRect, Texture& destination);
Picture ToSprite(TexturePtr t, int pixelsPerUnit = 100);
/// Each new pixel is the average of the old ones around it.
TexturePtr ResizeTexture(const Texture& source, Vec2 size);

}  // namespace Zelva::DCommon
