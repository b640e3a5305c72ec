#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace engine {

/// An animated skeleton in the world.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    SkeletonAnimation() : SkeletonPlayer(*this, 1) {}

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Rect> CullingBounds() const override { return WorldBounds(); }

    /// Tints every part.
    Color color;

private:
    void OnFieldsSet() override;
    void Awake() override;
};

}  // namespace engine
