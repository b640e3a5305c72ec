/*
 * Registers the component and hands its six references to Fields, each under the same name as its
 * member.
 */
#include "world/cats/cat_object.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(CatObject);

void CatObject::Describe(Fields& fields) {
    fields("SkeletonAnimation", SkeletonAnimation)("BalloonPivot", BalloonPivot)("Landing", Landing);
    fields("CatchTail", CatchTail)("FlyTail", FlyTail)("ModelTransform", ModelTransform);
}

}  // namespace Tuvani::Velvetpaw
