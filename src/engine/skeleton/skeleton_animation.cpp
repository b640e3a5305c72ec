/*
 * Draws a skeleton as a renderer component: setting the fields loads it, waking joins the frame
 * loop, and drawing passes on the colour and material.
 */
#include "engine/skeleton/skeleton_animation.h"

namespace engine {

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeSkeleton(fields);
    fields("color", color);
}

void SkeletonAnimation::OnFieldsSet() {
    Renderer::OnFieldsSet();
    LoadSkeleton();
}

void SkeletonAnimation::Awake() {
    Renderer::Awake();
    JoinFrameLoop();
}

void SkeletonAnimation::Draw(DrawList& list) { DrawSkeleton(list, {.color = color, .material = &material}); }

}  // namespace engine
