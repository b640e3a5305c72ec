#include <GLES3/gl3.h>

#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/bounds.h"
#include "engine/render/gles/gles_program.h"
#include "engine/render/gles/gles_target.h"
#include "engine/render/gles/gles_textures.h"
#include "engine/render/picture.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void SetColorWrites(bool enabled) { glColorMask(enabled, enabled, enabled, enabled); }

/// Calls glViewport or glScissor.
void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    const glm::ivec2 low(glm::round(pixels.min));
    const glm::ivec2 size = glm::ivec2(glm::round(pixels.max)) - low;
    set(low.x, low.y, size.x, size.y);
}

void ClearTo(const Color& color) {
    SetColorWrites(true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// What a counting draw changes, as the frame had it.
class DrawState {
public:
    DrawState() {
        _blends = glIsEnabled(GL_BLEND);
        glGetBooleanv(GL_COLOR_WRITEMASK, _colorWrites.data());
        glGetBooleanv(GL_DEPTH_WRITEMASK, &_depthWrites);
        glGetIntegerv(GL_STENCIL_WRITEMASK, &_stencilWrites);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
        for (std::size_t i = 0; i < _blend.size(); ++i) glGetIntegerv(BLEND_QUERIES[i], &_blend[i]);
    }

    void Restore() const {
        SetEnabled(GL_BLEND, _blends);
        glColorMask(_colorWrites[0], _colorWrites[1], _colorWrites[2], _colorWrites[3]);
        glDepthMask(_depthWrites);
        glStencilMask(_stencilWrites);
        glUseProgram(_program);
        glBlendFuncSeparate(_blend[0], _blend[1], _blend[2], _blend[3]);
        glBlendEquationSeparate(_blend[4], _blend[5]);
    }

    /// Whether a draw in this state changes the depth or the stencil buffer.
    bool WritesDepthOrStencil() const {
        return (glIsEnabled(GL_DEPTH_TEST) && _depthWrites) || (glIsEnabled(GL_STENCIL_TEST) && _stencilWrites != 0);
    }

private:
    static constexpr std::array<GLenum, 6> BLEND_QUERIES{GL_BLEND_SRC_RGB,      GL_BLEND_DST_RGB,
                                                         GL_BLEND_SRC_ALPHA,    GL_BLEND_DST_ALPHA,
                                                         GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
    GLboolean _blends = GL_FALSE;
    std::array<GLboolean, 4> _colorWrites{};
    GLboolean _depthWrites = GL_FALSE;
    GLint _stencilWrites = 0;
    GLint _program = 0;
    std::array<GLint, BLEND_QUERIES.size()> _blend{};
};

void SetStencil(const StencilState& stencil) {
    SetEnabled(GL_STENCIL_TEST, stencil.writeBits != 0 || stencil.testBits != 0);
    SetColorWrites(stencil.writeBits == 0);
    glStencilMask(stencil.writeBits);
    glStencilFunc(stencil.writeBits != 0 ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.testBits);
}

/// Draws passes with OpenGL ES 3.
class GlesDevice : public RenderDevice {
public:
    GlesDevice() {
        _programs[{nullptr, false, 1}] = std::make_unique<GlesProgram>(nullptr, false, 1);
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(_buffers.size(), _buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        attribute(3, 1, GL_UNSIGNED_BYTE, offsetof(Vertex, page));
        attribute(4, 1, GL_UNSIGNED_SHORT, offsetof(Vertex, depth));
        GLint depthBits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        _windowHasDepth = depthBits > 0;
        glDisable(GL_DITHER);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }

    ~GlesDevice() override {
        glDeleteBuffers(_buffers.size(), _buffers.data());
        glDeleteVertexArrays(1, &_vertexArray);
    }

    void DrawToWindow(std::span<const RenderPass> passes) override { DrawPasses(passes); }

    TexturePtr DrawToTexture(std::span<const RenderPass> passes, int width, int height) override {
        TexturePtr texture = Texture::Create(width, height);
        const OffscreenTarget target(width, height);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(fmt::format("Cannot draw an image of {} by {} pixels", width, height));
        }
        DrawPasses(passes);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texture->EditPixels().data());
        Unpremultiply(texture->EditPixels());
        return texture;
    }

    std::int64_t CountShaded(std::span<const RenderPass> passes, int width, int height) override {
        if (!_counter) _counter = GlesProgram::Counting();
        const OffscreenTarget target(width, height);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(fmt::format("Cannot count on {} by {} pixels", width, height));
        }
        glDisable(GL_SCISSOR_TEST);
        ClearTo({0, 0, 0, 0});
        _countingTarget = target.Framebuffer();
        try {
            DrawOnly(passes);
        } catch (...) {
            _countingTarget = 0;
            throw;
        }
        _countingTarget = 0;

        std::vector<Pixel> counts(static_cast<std::size_t>(width) * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, counts.data());
        std::int64_t fragments = 0;
        bool isFull = false;
        for (const Pixel& count : counts) {
            fragments += count.r;
            isFull |= count.r == 255;
        }
        if (isFull) Log::Error("A pixel was drawn 255 times or more, so the count of fragments may be too low");
        return fragments;
    }

    void FreeUnusedTextures() override { _textures.FreeUnused(); }
    void Prefetch(std::span<const RenderPass> passes, bool needed) override { _textures.Prefetch(passes, needed); }
    void PrefetchNear(std::span<const PageNear> pages) override { _textures.PrefetchNear(pages); }
    bool DrawsSolidFirst() const override { return _windowHasDepth; }

private:
    using PageOrder = std::array<std::uint8_t, Batch::MOST_PAGES>;

    void DrawPasses(std::span<const RenderPass> passes) {
        _textures.BeginFrame(passes);
        DrawOnly(passes);
        _textures.EndFrame();
    }

    /// The frame's clears and draws, with its pages ready.
    void DrawOnly(std::span<const RenderPass> passes) {
        glDisable(GL_SCISSOR_TEST);
        ClearColor({0, 0, 0, 1});
        // Every mask wipes its own bit, so the stencil is cleared once, and only when it is needed.
        const auto hasMask = [](const RenderPass& pass) {
            return std::ranges::any_of(pass.batches,
                                       [](const Batch& batch) { return batch.stencil != StencilState{}; });
        };
        if (std::ranges::any_of(passes, hasMask)) {
            glStencilMask(0xff);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        glDepthFunc(GL_GEQUAL);
        glClearDepthf(0);
        glEnable(GL_SCISSOR_TEST);
        for (const RenderPass& pass : passes) DrawPass(pass);
        glDisable(GL_DEPTH_TEST);
    }

    /// Counting keeps its counts, and clears only the depth and the stencil.
    void ClearColor(const Color& color) const {
        if (_countingTarget == 0) ClearTo(color);
    }

    void DrawPass(const RenderPass& pass) {
        SetBox(glViewport, pass.viewport);
        SetBox(glScissor, pass.viewport);
        if (pass.clear) ClearColor(*pass.clear);

        const std::vector<Drawn> order = DrawingOrder(pass);
        if (std::ranges::any_of(order, &Drawn::writesDepth)) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }

        const std::span<const Vertex> vertices = OrderPages(pass);
        _indices.clear();
        _offsets.assign(pass.batches.size(), 0);
        for (const Drawn& drawn : order) {
            const std::vector<std::uint32_t>& indices = pass.batches[drawn.batch].indices;
            _offsets[drawn.batch] = std::span(_indices).size_bytes();
            if (!drawn.isBackwards) {
                _indices.insert(_indices.end(), indices.begin(), indices.end());
                continue;
            }
            for (std::size_t triangle = indices.size() / 3; triangle-- > 0;) {
                _indices.insert(_indices.end(), indices.begin() + 3 * triangle, indices.begin() + 3 * triangle + 3);
            }
        }
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);

        for (const Drawn& drawn : order) {
            const Batch& batch = pass.batches[drawn.batch];
            const GlesProgram& program = Prepare(pass, batch, _pageOrders[drawn.batch]);
            SetEnabled(GL_DEPTH_TEST, drawn.testsDepth);
            glDepthMask(drawn.writesDepth);
            Draw(pass, batch, program, _offsets[drawn.batch]);
        }
    }

    /// Without a graphics card, each mix of the kinds of page that a draw reads, in the order of its units, costs a
    /// program of its own, built at its first use. Binding the pages of a batch in one order of their kinds keeps the
    /// mixes few. The vertices then name their pages by the units.
    std::span<const Vertex> OrderPages(const RenderPass& pass) {
        _pageOrders.resize(pass.batches.size());
        bool isReordered = false;
        for (std::size_t index = 0; index < pass.batches.size(); ++index) {
            const Batch& batch = pass.batches[index];
            PageOrder& order = _pageOrders[index];
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.begin() + batch.pages.size(), [&](int a, int b) {
                return _textures.KindOf(batch.pages[a]) < _textures.KindOf(batch.pages[b]);
            });
            if (std::is_sorted(order.begin(), order.begin() + batch.pages.size())) continue;
            if (!isReordered) _vertices.assign(pass.vertices.begin(), pass.vertices.end());
            isReordered = true;
            PageOrder unitOf{};
            for (std::size_t unit = 0; unit < batch.pages.size(); ++unit) unitOf[order[unit]] = unit;
            for (const std::uint32_t vertex : batch.indices)
                _vertices[vertex].page = unitOf[pass.vertices[vertex].page];
        }
        return isReordered ? std::span<const Vertex>(_vertices) : std::span<const Vertex>(pass.vertices);
    }

    /// Gives the program in use.
    const GlesProgram& Prepare(const RenderPass& pass, const Batch& batch, const PageOrder& order) {
        for (std::size_t unit = 0; unit < batch.pages.size(); ++unit) _textures.Bind(batch.pages[order[unit]], unit);
        const GlesProgram& program = ProgramFor(batch);
        program.Use(pass, batch, [this](const TexturePtr& texture, int unit) {
            _textures.Bind({.texture = texture, .sharp = true}, unit);
        });
        SetBox(glScissor, MapRect(batch.clip, pass.view, pass.viewport));
        SetEnabled(GL_BLEND, !batch.solid);
        SetStencil(batch.stencil);
        return program;
    }

    /// Every draw of a frame is made here, so that counting sees them all. A counting draw has the frame's tests
    /// (scissor, depth, stencil) and adds 1 for each fragment that passes them. Where the program does not drop
    /// fragments, it also writes the depth and stencil that the frame's would; otherwise the frame's own program
    /// writes them afterwards, with no colour, so that the draws that follow are tested as in the frame. A draw into
    /// some other target is made as in the frame, and reported, as counting it would spoil that target.
    void Draw(const RenderPass& pass, const Batch& batch, const GlesProgram& program, std::size_t offset) {
        const auto draw = [&] {
            glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        };
        if (_countingTarget == 0) return draw();
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        if (static_cast<GLuint>(target) != _countingTarget) {
            Log::Error("A draw into another target than the frame's was not counted");
            return draw();
        }
        const DrawState frame;
        if (program.MayDiscard()) {
            glDepthMask(GL_FALSE);
            glStencilMask(0);
        }
        _counter->Use(pass, batch, {});
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glBlendEquation(GL_FUNC_ADD);
        SetColorWrites(true);
        draw();
        frame.Restore();
        if (program.MayDiscard() && frame.WritesDepthOrStencil()) {
            SetColorWrites(false);
            draw();
            frame.Restore();
        }
    }

    /// A shader that cannot be built is reported once, and its pictures are drawn plainly.
    const GlesProgram& ProgramFor(const Batch& batch) {
        const Shader* shader = batch.material ? batch.material->GetShader() : nullptr;
        const bool forMasks = batch.stencil.writeBits != 0;
        // Every texel of the white picture is white, so a batch of it alone needs no reads: plain colours, fades,
        // gradients and the wiping of masks.
        const bool isPlain = batch.pages.size() == 1 && batch.pages[0].texture == Picture::White().Data().texture;
        const int pages = isPlain && !shader ? 0 : static_cast<int>(batch.pages.size());
        std::unique_ptr<GlesProgram>& program = _programs[{shader, forMasks, pages}];
        if (program) return *program;
        try {
            program = std::make_unique<GlesProgram>(shader, forMasks, pages);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            program = std::make_unique<GlesProgram>(nullptr, forMasks, pages);
        }
        return *program;
    }

    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
    std::vector<std::uint32_t> _indices;
    std::vector<std::size_t> _offsets;   // of each batch's indices, in bytes
    bool _windowHasDepth = false;        // off-screen targets always have one
    std::vector<Vertex> _vertices;       // when some pages are bound in another order
    std::vector<PageOrder> _pageOrders;  // of each batch: the page bound at each unit
    GlesTextures _textures;
    std::map<std::tuple<const Shader*, bool, int>, std::unique_ptr<GlesProgram>> _programs;
    std::unique_ptr<GlesProgram> _counter;  // made when first counting
    GLuint _countingTarget = 0;             // while counting
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlesDevice() { return std::make_unique<GlesDevice>(); }

}  // namespace engine
