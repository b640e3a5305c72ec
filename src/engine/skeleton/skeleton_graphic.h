#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An animated skeleton in a canvas. Its origin is at the pivot, and a design pixel is a canvas pixel.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() : SkeletonPlayer(*this, PIXELS_PER_UNIT) {}

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override { DrawSkeleton(list, GetPaint()); }
    using SkeletonPlayer::SetAlpha;

private:
    void OnFieldsSet() override;
    void Awake() override;
};

}  // namespace engine
