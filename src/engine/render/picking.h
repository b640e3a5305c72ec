#pragma once

#include "engine/core/math.h"

namespace engine {

class Renderer;

/// Whether the renderer, drawn as it stands now, puts a pixel that is at least half opaque on the point, or within
/// `reach` world units of it. It draws into no device, and reads only the opacity of its pages (Texture::IsOpaqueNear),
/// so that it is cheap enough for a press. Masks are not taken into account: what a mask hides still counts.
bool DrawsOpaqueAt(Renderer& renderer, Vec2 point, float reach = 0);

}  // namespace engine
