#pragma once

#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Batcher;
class Camera;
class DrawList;
class Renderer;
class SceneObject;
class SpriteMask;

/// The scene's renderers at one moment, from back to front. It must not outlive that moment.
class DrawOrder {
public:
    /// Without `drawsSolidFirst`, its passes keep every shape in order (see RenderDevice::DrawsSolidFirst).
    explicit DrawOrder(const SceneObject& top, bool drawsSolidFirst = true);

    /// What a camera sees of a world rectangle.
    RenderPass CameraPass(const Camera& camera, const Rect& view, const Rect& viewport) const;
    /// One pass for each renderer that belongs to no camera.
    void AddOverlayPasses(const Rect& viewport, std::vector<RenderPass>& passes) const;
    /// Adds to `pages` those that CameraPass would draw, as PagesNear would find them in it and in the passes that
    /// the pages came from, but without making the pass: reading ahead needs no more.
    void AddPagesSeen(const Camera& camera, const Rect& view, const Rect& viewport, std::vector<PageNear>& pages) const;

private:
    /// A renderer, or else a sorting group, among the members of a group.
    struct Member {
        Renderer* renderer;
        int group;
        int order;
        float y;
    };
    struct Group {
        int parent;
        std::vector<Member> members;
        std::vector<const SpriteMask*> masks;
    };
    struct Placed {
        Renderer* renderer;
        int group;
    };

    void Collect(const SceneObject& object, int group);
    void Flatten(int group);
    std::vector<Placed> SeenBy(const Camera& camera) const;
    void Fill(Batcher& batcher, const RenderPass& pass, std::span<const Placed> renderers) const;
    void Draw(const Placed& placed, DrawList& list) const;

    std::vector<Group> _groups;  // the first is the scene itself
    std::vector<Placed> _order;
    bool _drawsSolidFirst;
};

}  // namespace engine
