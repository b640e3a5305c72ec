#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
BOOST_DESCRIBE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// Something that cameras draw while it is enabled and active. Higher orders are in front; within an order, lower y
/// is in front, and then whatever comes later in the hierarchy.
class Renderer : public Component {
public:
    /// The fields `order`, `maskInteraction`, `material` and `inCanvas`. Subclasses call this first.
    void Describe(Fields& fields) override;

    virtual void Draw(DrawList& list) = 0;
    /// A world rectangle round all that Draw draws, used to skip it. Without one it is always called.
    virtual std::optional<Rect> CullingBounds() const { return std::nullopt; }
    /// By default, whether the camera's layer mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// A renderer that gives a world rectangle here belongs to no camera: it is drawn after them all, with that
    /// rectangle filling the screen.
    virtual std::optional<Rect> OverlayView() const { return std::nullopt; }
    /// A canvas measures its children in pixels, ignores sorting groups above it, and is in front within its order.
    virtual bool IsCanvas() const { return false; }

    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Material material;
    /// Cameras leave it out: the canvas above calls Draw in hierarchy order, under its clips and masks.
    bool inCanvas = false;
};

}  // namespace engine
