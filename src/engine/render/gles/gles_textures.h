#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/render_device.h"

namespace engine {

/// The device's copies of textures: made at first use, and freed when their texture dies or memory runs short.
/// One that has only been drawn small is kept at half its size, which is all that drawing would read of it.
class GlesTextures {
public:
    GlesTextures() = default;
    ~GlesTextures();
    GlesTextures(const GlesTextures&) = delete;
    GlesTextures& operator=(const GlesTextures&) = delete;

    /// Notes what the frame will draw, so that none of it is freed to make room for the rest.
    void BeginFrame(std::span<const RenderPass> passes);
    void Bind(const Batch::Page& page, int unit);
    void EndFrame();
    /// Frees the copies that were not bound since the last call.
    void FreeUnused();

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::size_t bytes = 0;
        int version = -1;
        bool isHalved = false;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
        std::uint64_t lastFrame = 0;
    };

    template <class Predicate>
    void FreeIf(Predicate isUnwanted);
    void KeepWithinBudget();

    std::unordered_map<const Texture*, Copy> _copies;
    std::uint64_t _frame = 0;
    std::uint64_t _frameOfLastFree = 0;
};

}  // namespace engine
