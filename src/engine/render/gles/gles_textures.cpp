#include "engine/render/gles/gles_textures.h"

#include <algorithm>

namespace engine {
namespace {

/// Beyond this, copies that are not on screen go, the longest unused first.
constexpr std::size_t BUDGET_BYTES = std::size_t{96} << 20;
/// Smaller mipmaps would mix a picture with its neighbours on the page.
constexpr int LAST_MIPMAP = 3;
constexpr int ROWS_PER_UPLOAD = 64;

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Upload(const Texture& texture) {
    const int width = texture.Width();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<Pixel> band(static_cast<std::size_t>(width) * ROWS_PER_UPLOAD);
    for (int row = 0; row < texture.Height(); row += ROWS_PER_UPLOAD) {
        const int rows = std::min(ROWS_PER_UPLOAD, texture.Height() - row);
        std::ranges::transform(texture.Pixels().subspan(row * width, rows * width), band.begin(),
                               [](Pixel pixel) { return Premultiplied(pixel); });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    texture.TileCover(0, 0);  // measured while the pixels are at hand, so that the file is not read twice
    texture.DropPixels();
}

GLuint CreateAndBind() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return name;
}

}  // namespace

template <class Predicate>
void GlesTextures::FreeIf(Predicate isUnwanted) {
    std::erase_if(_copies, [&](const auto& entry) {
        if (!isUnwanted(entry.second)) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

GlesTextures::~GlesTextures() {
    FreeIf([](const Copy&) { return true; });
}

void GlesTextures::Bind(const TexturePtr& texture, int unit, bool withMipmaps) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = _copies[texture.get()];
    if (copy.name == 0) copy.name = CreateAndBind();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.lastFrame = _frame;

    // An expired source means that this texture is new, perhaps at a dead one's address.
    if (copy.source.expired() || copy.version != texture->Version()) {
        Upload(*texture);
        copy.source = texture;
        copy.version = texture->Version();
        copy.bytes = sizeof(Pixel) * texture->Width() * texture->Height();
        copy.hasMipmaps = false;
    }
    if (withMipmaps && !copy.hasMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP);
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.bytes += copy.bytes / 3;
        copy.hasMipmaps = true;
    }
    if (withMipmaps != copy.usesMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        copy.usesMipmaps = withMipmaps;
    }
}

void GlesTextures::EndFrame() {
    FreeIf([](const Copy& copy) { return copy.source.expired(); });
    KeepWithinBudget();
    ++_frame;
}

void GlesTextures::KeepWithinBudget() {
    std::size_t bytes = 0;
    std::uint64_t oldest = _frame;
    for (const auto& [texture, copy] : _copies) {
        bytes += copy.bytes;
        oldest = std::min(oldest, copy.lastFrame);
    }
    if (bytes > BUDGET_BYTES && oldest < _frame)
        FreeIf([oldest](const Copy& copy) { return copy.lastFrame == oldest; });
}

void GlesTextures::FreeUnused() {
    FreeIf([this](const Copy& copy) { return copy.lastFrame < _frameOfLastFree; });
    _frameOfLastFree = _frame;
}

}  // namespace engine
