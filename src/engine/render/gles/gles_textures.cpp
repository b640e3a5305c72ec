#include "engine/render/gles/gles_textures.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <new>

#include "engine/core/workers.h"

namespace engine {
namespace {

/// Beyond this, copies that are not on screen go, the longest unused first.
constexpr std::size_t BUDGET_BYTES = std::size_t{96} << 20;
/// Smaller mipmaps would mix a picture with its neighbours on the page.
constexpr int LAST_MIPMAP = 3;
constexpr int ROWS_PER_UPLOAD = 64;
/// Pages read ahead wait in memory until they are drawn. Beyond this, no more are read, unless none waits.
constexpr std::size_t READ_AHEAD_BYTES = std::size_t{48} << 20;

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

/// Turns rows, the top one first, into what the device takes: premultiplied, and halved if so asked.
class RowPacker {
public:
    RowPacker(int sourceWidth, bool halved)
        : _halved(halved), _pair{std::vector<Pixel>(sourceWidth), std::vector<Pixel>(sourceWidth)} {}

    /// True when row sourceY / Step() of `into` is finished.
    bool Add(int sourceY, std::span<const Pixel> row, std::span<Pixel> into) {
        Premultiply(row, _halved ? _pair[sourceY % 2] : into);
        if (sourceY % Step() != 0) return false;
        if (_halved) Halve(_pair[0], _pair[1], into);
        return true;
    }

    int Step() const { return _halved ? 2 : 1; }

private:
    bool _halved;
    std::array<std::vector<Pixel>, 2> _pair;
};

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

/// On a worker thread: the whole page as Upload would give it to the device.
GlesTextures::Buffer ReadAhead(const Texture::FileRows& rows, int sourceWidth, int sourceHeight, bool halved) {
    RowPacker packer(sourceWidth, halved);
    const int width = sourceWidth / packer.Step();
    GlesTextures::Buffer pixels(static_cast<std::size_t>(width) * (sourceHeight / packer.Step()));
    const bool isWhole = rows([&](int sourceY, std::span<const Pixel> row) {
        packer.Add(sourceY, row,
                   pixels.Pixels().subspan(static_cast<std::size_t>(sourceY / packer.Step()) * width, width));
    });
    return isWhole ? std::move(pixels) : GlesTextures::Buffer();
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
    if (!HasCopy(page)) {
        const bool halved = WouldHalve(page);
        glDeleteTextures(1, &copy.name);
        copy = {.source = texture, .version = texture->Version(), .isHalved = halved, .lastFrame = _frame};
        copy.bytes = sizeof(Pixel) * texture->Width() * texture->Height() / (halved ? 4 : 1);
        KeepWithinBudget();
        copy.name = CreateAndBind();
        const Buffer read = TakeReading(texture, halved);
        if (read.Pixels().empty()) {
            Upload(*texture, halved);
        } else {
            const int step = halved ? 2 : 1;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width() / step, texture->Height() / step, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, read.Pixels().data());
        }
        StartReads();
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

GlesTextures::Buffer::Buffer(std::size_t pixels) {
    void* pages = mmap(nullptr, pixels * sizeof(Pixel), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    _pixels = {static_cast<Pixel*>(pages), pixels};
}

GlesTextures::Buffer::~Buffer() {
    if (!_pixels.empty()) munmap(_pixels.data(), _pixels.size_bytes());
}

bool GlesTextures::HasCopy(const Batch::Page& page) const {
    const auto found = _copies.find(page.texture.get());
    if (found == _copies.end() || found->second.source.expired()) return false;
    const Copy& copy = found->second;
    return copy.version == page.texture->Version() && !(copy.isHalved && page.sharp);
}

// An expired source means that the texture is new, perhaps at a dead one's address.
bool GlesTextures::WouldHalve(const Batch::Page& page) const {
    const auto found = _copies.find(page.texture.get());
    const bool isNew = found == _copies.end() || found->second.source.expired();
    return isNew && !page.sharp && CanBeHalved(*page.texture);
}

void GlesTextures::Prefetch(std::span<const RenderPass> passes, bool needed) {
    std::vector<const Texture*> wanted;
    for (const RenderPass& pass : passes) {
        for (const Batch& batch : pass.batches) {
            for (const Batch::Page& page : batch.pages) {
                const TexturePtr& texture = page.texture;
                if (HasCopy(page) || std::ranges::find(wanted, texture.get()) != wanted.end()) continue;
                const auto found = _readings.find(texture.get());
                if (found != _readings.end() && found->second.source.lock() == texture &&
                    found->second.halved == WouldHalve(page)) {
                    found->second.lastWanted = _frame;
                    continue;
                }
                Texture::FileRows rows = texture->RowsFromFile();
                if (!rows) continue;
                std::erase(_queue, texture.get());
                const bool halved = WouldHalve(page);
                _readings[texture.get()] = {
                    .source = texture,
                    .rows = std::move(rows),
                    .halved = halved,
                    .bytes = sizeof(Pixel) * texture->Width() * texture->Height() / (halved ? 4 : 1),
                    .lastWanted = _frame,
                };
                wanted.push_back(texture.get());
            }
        }
    }
    if (!needed) {
        // What the last look round found and no frame has drawn since is no longer near.
        std::erase_if(_readings, [&](const auto& entry) {
            if (entry.second.lastWanted == _frame) return false;
            std::erase(_queue, entry.first);
            return true;
        });
    }
    _queue.insert(needed ? _queue.begin() : _queue.end(), wanted.begin(), wanted.end());
    StartReads();
}

void GlesTextures::StartReads() {
    std::size_t waiting = 0;
    for (const auto& [texture, reading] : _readings) waiting += reading.pixels.valid() ? reading.bytes : 0;
    while (!_queue.empty()) {
        Reading& reading = _readings.at(_queue.front());
        const TexturePtr texture = reading.source.lock();
        if (!texture) {
            _readings.erase(_queue.front());
            _queue.pop_front();
            continue;
        }
        if (waiting > 0 && waiting + reading.bytes > READ_AHEAD_BYTES) return;
        waiting += reading.bytes;
        reading.pixels =
            Workers::Start([rows = std::move(reading.rows), width = texture->Width(), height = texture->Height(),
                            halved = reading.halved] { return ReadAhead(rows, width, height, halved); });
        _queue.pop_front();
    }
}

GlesTextures::Buffer GlesTextures::TakeReading(const TexturePtr& texture, bool halved) {
    const auto found = _readings.find(texture.get());
    if (found == _readings.end()) return {};
    Reading reading = std::move(found->second);
    _readings.erase(found);
    if (!reading.pixels.valid()) std::erase(_queue, texture.get());
    if (reading.source.lock() != texture || reading.halved != halved || !reading.pixels.valid()) return {};
    return reading.pixels.get();
}

void GlesTextures::FreeUnused() {
    _readings.clear();
    _queue.clear();
    FreeIf([this](const Copy& copy) { return copy.lastFrame < _frameOfLastFree; });
    _frameOfLastFree = _frame;
    malloc_trim(0);  // without a graphics card the copies were on the heap, which keeps its holes
}

}  // namespace engine
