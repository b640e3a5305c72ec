/*
 * Registers SkeletonGraphic and, in each override, runs the Graphic step first and then the
 * matching step of SkeletonPlayer.
 */
#include "engine/skeleton/skeleton_graphic.h"

namespace engine {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSkeleton(fields);
}

void SkeletonGraphic::OnFieldsSet() {
    Graphic::OnFieldsSet();
    LoadSkeleton();
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    JoinFrameLoop();
}

}  // namespace engine
