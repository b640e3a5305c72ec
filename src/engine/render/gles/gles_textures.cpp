#include "engine/render/gles/gles_textures.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int ROWS_PER_UPLOAD = 64;

/// In bands, so that a page is never whole in memory beside the device's copy.
void Upload(const Texture& texture, bool halved) {
    RowPacker packer(texture.Width(), halved);
    const int width = texture.Width() / packer.Step();
    const int height = texture.Height() / packer.Step();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    std::vector<Pixel> band(static_cast<std::size_t>(width) * ROWS_PER_UPLOAD);
    texture.ReadRows([&](int sourceY, std::span<const Pixel> row) {
        const int y = sourceY / packer.Step();
        if (!packer.Add(sourceY, row, std::span(band).subspan(y % ROWS_PER_UPLOAD * width, width))) return;
        if (y % ROWS_PER_UPLOAD != 0) return;
        const int rows = std::min(ROWS_PER_UPLOAD, height - y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    });
    texture.DropPixels();
}

void UploadMipmaps(std::span<const Pixel> pixels, const std::vector<PageLevel>& levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size() - 1));
    for (std::size_t level = 1; level < levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, levels[level].width, levels[level].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, pixels.data() + levels[level].start);
    }
}

/// The full level of the bound copy, as the device holds it, with room after it for the mipmaps.
PageBuffer ReadBack(GLuint name, const std::vector<PageLevel>& levels) {
    GLint drawnTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    PageBuffer pixels(PixelsIn(levels));
    glReadPixels(0, 0, levels[0].width, levels[0].height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnTo));
    glDeleteFramebuffers(1, &reader);
    return pixels;
}

GLuint CreateAndBind() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The same filter whether or not there are mipmaps: without a graphics card, each mix of the pages' settings
    // that a draw binds costs the building of a program of its own.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return name;
}

}  // namespace

struct GlesTextures::Name : Held {
    explicit Name(GLuint name) : name(name) {}
    ~Name() override { glDeleteTextures(1, &name); }

    GLuint name;
};

void GlesTextures::Bind(const Batch::Page& page, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const Copy& copy = Prepare(page);
    glBindTexture(GL_TEXTURE_2D, static_cast<const Name&>(*copy.held).name);
}

int GlesTextures::KindOf(const Batch::Page& page) const {
    const Copy* copy = Find(page);
    if (!copy) return 0;
    const int step = copy->isHalved ? 2 : 1;
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return isPowerOfTwo(page.texture->Width() / step) | isPowerOfTwo(page.texture->Height() / step) << 1 |
           copy->hasMipmaps << 2;
}

// Uploads come before the frame's first drawing: without a graphics card, changing a texture that it reads, or
// reading one back, waits until all that was drawn before it is finished.
void GlesTextures::BeginFrame(std::span<const RenderPass> passes) {
    glActiveTexture(GL_TEXTURE0);
    PageCopies::BeginFrame(passes);
}

std::unique_ptr<PageCopies::Held> GlesTextures::Make(const Texture& texture, bool halved, PageBuffer read,
                                                     const std::vector<PageLevel>& levels) {
    auto copy = std::make_unique<Name>(CreateAndBind());
    if (read.Pixels().empty()) {
        Upload(texture, halved);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, levels[0].width, levels[0].height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     read.Pixels().data());
        if (read.Pixels().size() == PixelsIn(levels)) UploadMipmaps(read.Pixels(), levels);
    }
    return copy;
}

void GlesTextures::AddMipmaps(Held& held, const std::vector<PageLevel>& levels) {
    const GLuint name = static_cast<const Name&>(held).name;
    glBindTexture(GL_TEXTURE_2D, name);
    const PageBuffer pixels = ReadBack(name, levels);
    MakeMipmaps(pixels.Pixels(), levels);
    UploadMipmaps(pixels.Pixels(), levels);
}

}  // namespace engine
