#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_device.h"

namespace engine {

/// The sprite program, plain or with a material's shader built in.
class GlesProgram {
public:
    /// Binds a texture to a unit.
    using BindTexture = std::function<void(const TexturePtr&, int unit)>;

    /// A program for masks drops the pixels below the cutoff, and one of no pages draws the vertices' colours alone.
    /// Throws the compiler's message when it cannot be built.
    GlesProgram(const Shader* shader, bool forMasks, int pages);
    /// Draws nothing but adds 1 to the red channel (in 255ths) of each pixel for each fragment, with additive blending.
    static std::unique_ptr<GlesProgram> Counting();
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    void Use(const RenderPass& pass, const Batch& batch, const BindTexture& bindTexture) const;
    /// Whether some of its fragments may be dropped, and so leave no mark in the depth or stencil buffer.
    bool MayDiscard() const { return _mayDiscard; }

private:
    GlesProgram(std::string_view fragment, const Shader* shader, bool mayDiscard);

    struct Property {
        std::string name;
        GLenum type;
        GLint location;
    };

    void FindProperties();
    void SetProperties(const Material& material, const BindTexture& bindTexture) const;

    GLuint _program;
    bool _mayDiscard = false;
    GLint _view = -1;
    GLint _viewSize = -1;
    GLint _cutoff = -1;
    std::vector<Property> _properties;
};

}  // namespace engine
