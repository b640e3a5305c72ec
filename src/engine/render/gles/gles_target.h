/*
 * Makes a framebuffer with one colour and one depth-stencil renderbuffer, and deletes them with
 * the object. The constructor leaves the framebuffer bound, so drawing goes to it at once. The
 * earlier binding is not put back: deleting a bound framebuffer returns the binding to 0.
 */
#pragma once

#include <GLES3/gl3.h>

#include <array>

namespace engine {

/// An off-screen target with a stencil buffer, drawn to while it lives.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int width, int height, GLenum colorFormat = GL_RGBA8) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glGenRenderbuffers(_buffers.size(), _buffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(_buffers[0], colorFormat, GL_COLOR_ATTACHMENT0);
        // Depth and stencil share this one buffer.
        attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(_buffers.size(), _buffers.data());
    }

    // A copy would delete the same GL names a second time.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    GLuint Framebuffer() const { return _framebuffer; }

private:
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _buffers{};
};

}  // namespace engine
