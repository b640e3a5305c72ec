#include "engine/render/gles/gles_textures.h"

#include <malloc.h>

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

void Premultiply(std::span<const Pixel> row, std::span<Pixel> into) {
    std::ranges::transform(row, into.begin(), [](Pixel pixel) {
        return pixel.a == 255 ? pixel : pixel.a == 0 ? Pixel() : Premultiplied(pixel);
    });
}

/// Each pixel of `into` becomes the mean of a square of four.
void Halve(std::span<const Pixel> lower, std::span<const Pixel> upper, std::span<Pixel> into) {
    for (std::size_t x = 0; x < into.size(); ++x) {
        const Pixel a = lower[2 * x], b = lower[2 * x + 1], c = upper[2 * x], d = upper[2 * x + 1];
        const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
        into[x] = {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
                   mean(a.a + b.a + c.a + d.a)};
    }
}

bool CanBeHalved(const Texture& texture) { return texture.Width() % 2 == 0 && texture.Height() % 2 == 0; }

/// In bands, so that a page is never whole in memory beside the device's copy.
void Upload(const Texture& texture, bool halved) {
    const int step = halved ? 2 : 1;
    const int width = texture.Width() / step;
    const int height = texture.Height() / step;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    std::vector<Pixel> band(static_cast<std::size_t>(width) * ROWS_PER_UPLOAD);
    std::array pair{std::vector<Pixel>(texture.Width()), std::vector<Pixel>(texture.Width())};
    texture.ReadRows([&](int sourceY, std::span<const Pixel> row) {
        const int y = sourceY / step;
        const std::span into = std::span(band).subspan(y % ROWS_PER_UPLOAD * width, width);
        Premultiply(row, halved ? pair[sourceY % 2] : into);
        if (sourceY % step != 0) return;
        if (halved) Halve(pair[0], pair[1], into);
        if (y % ROWS_PER_UPLOAD != 0) return;
        const int rows = std::min(ROWS_PER_UPLOAD, height - y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    });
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

void GlesTextures::Bind(const Batch::Page& page, int unit) {
    const TexturePtr& texture = page.texture;
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = _copies[texture.get()];
    copy.lastFrame = _frame;

    // An expired source means that this texture is new, perhaps at a dead one's address.
    const bool isNew = copy.source.expired();
    if (isNew || copy.version != texture->Version() || (copy.isHalved && page.sharp)) {
        const bool halved = isNew && !page.sharp && CanBeHalved(*texture);
        glDeleteTextures(1, &copy.name);
        copy = {.source = texture, .version = texture->Version(), .isHalved = halved, .lastFrame = _frame};
        copy.bytes = sizeof(Pixel) * texture->Width() * texture->Height() / (halved ? 4 : 1);
        KeepWithinBudget();
        copy.name = CreateAndBind();
        Upload(*texture, halved);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const bool withMipmaps = page.shrunk;
    if (withMipmaps && !copy.hasMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, copy.isHalved ? LAST_MIPMAP - 1 : LAST_MIPMAP);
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

void GlesTextures::BeginFrame(std::span<const RenderPass> passes) {
    for (const RenderPass& pass : passes) {
        for (const Batch& batch : pass.batches) {
            for (const Batch::Page& page : batch.pages) _copies[page.texture.get()].lastFrame = _frame;
        }
    }
}

void GlesTextures::KeepWithinBudget() {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.bytes;
    while (bytes > BUDGET_BYTES) {
        const auto oldest =
            std::ranges::min_element(_copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) return;
        bytes -= oldest->second.bytes;
        glDeleteTextures(1, &oldest->second.name);
        _copies.erase(oldest);
    }
}

void GlesTextures::FreeUnused() {
    FreeIf([this](const Copy& copy) { return copy.lastFrame < _frameOfLastFree; });
    _frameOfLastFree = _frame;
    malloc_trim(0);  // without a graphics card the copies were on the heap, which keeps its holes
}

}  // namespace engine
