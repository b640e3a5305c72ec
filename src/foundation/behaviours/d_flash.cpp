/*
 * Swaps the material of a skeleton or a sprite between one that lights it up and a
 * default-constructed Material.
 */
#include "foundation/behaviours/d_flash.h"

#include "engine/render/soft/soft_shading.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Zelva {
namespace {

// The compiler sees that alpha is mixed with itself, and keeps it.
soft::Shading LitShading(const Material&, const soft::ShadingContext&) {
    return [](const glm::vec4& color, const soft::Fragment&) {
        // At alpha 1 a channel of 0.5 becomes 0.5 * 0.4 + 1 * 0.6 = 0.8.
        return glm::vec4(soft::Mix(glm::vec3(color), glm::vec3(color.a), 0.6f), color.a);
    };
}

// The shader text and LitShading hold the same formula, so a change to one has to be made in the
// other.
const Shader LIT("Lit", "vec4 Shade(vec4 color) { return mix(color, vec4(color.a), 0.6); }", LitShading);

Material MaterialFor(bool lit) { return lit ? Material(LIT.name) : Material(); }

}  // namespace

REGISTER_COMPONENT(DSpineFlash);
REGISTER_COMPONENT(DSpriteFalsh);

void DSpineFlash::SetActiveLight(bool active) { GetComponent<SkeletonAnimation>()->material = MaterialFor(active); }

void DSpriteFalsh::SetActiveLight(bool active) { GetComponent<Sprite>()->material = MaterialFor(active); }

}  // namespace Zelva
