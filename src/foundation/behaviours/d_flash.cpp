#include "foundation/behaviours/d_flash.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Zelva {
namespace {

const Shader LIT("Lit", "vec4 Shade(vec4 color) { return mix(color, vec4(color.a), 0.6); }");

Material MaterialFor(bool lit) { return lit ? Material(LIT.name) : Material(); }

}  // namespace

REGISTER_COMPONENT(DSpineFlash);
REGISTER_COMPONENT(DSpriteFalsh);

void DSpineFlash::SetActiveLight(bool active) { GetComponent<SkeletonAnimation>()->material = MaterialFor(active); }

void DSpriteFalsh::SetActiveLight(bool active) { GetComponent<Sprite>()->material = MaterialFor(active); }

}  // namespace Zelva
