/*
 * Gives renderers their described fields and, by default, shows them to cameras whose culling mask
 * holds their object's layer.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    fields("order", sortingOrder)("maskInteraction", maskInteraction)("material", material)("inCanvas", inCanvas);
}

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.cullingMask.Contains(Object()->GetLayer()); }

}  // namespace engine
