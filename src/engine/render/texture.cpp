/*
 * Holds an image's pixels and answers questions about them: single colours, cropped or resized
 * copies, and which areas are clear, solid or touchable. A lazy texture keeps its file's path, and
 * LoadPixels fills the pixels on first need, even from const methods, hence the mutable fields.
 * Tile cover and block opacity are caches, measured when first asked unless supplied from outside.
 * EditPixels is the gate for changes: it loads, then forgets the file and both caches.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/log.h"

namespace engine {
namespace {

/// Filtering reads this far beyond a tile.
constexpr int FILTER_REACH = 2;

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

// Colours are mixed premultiplied, or clear pixels would darken their neighbours.
glm::vec4 Premultiplied(const Color& color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Undoes Premultiplied; zero alpha has no colour to recover and would divide by zero.
Color Straight(const glm::vec4& color) {
    return color.a > 0 ? Color{color.r / color.a, color.g / color.a, color.b / color.a, color.a} : Color{0, 0, 0, 0};
}

// Rounds up, so a partial tile at the edge counts: 17 pixels make 2 tiles.
int TileCount(int pixels) { return (pixels + Texture::TILE_SIZE - 1) / Texture::TILE_SIZE; }

int BlockCount(int pixels) { return (pixels + Texture::OPAQUE_BLOCK - 1) / Texture::OPAQUE_BLOCK; }

constexpr std::uint8_t HALF_OPAQUE = 128;

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TexturePtr Texture::Create(int width, int height, Pixel fill) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture must be at least one pixel wide and high");
    auto texture = std::make_shared<Texture>(width, height);
    texture->_pixels.assign(static_cast<std::size_t>(width) * height, fill);
    return texture;
}

TexturePtr Texture::Lazy(std::filesystem::path file, int width, int height, std::string_view coverMap) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->_file = std::move(file);
    // A map is taken only with exactly one digit for each tile, 6 for 20 x 40 pixels; otherwise it
    // is ignored and the cover is measured when asked for.
    if (std::ssize(coverMap) == TileCount(width) * TileCount(height)) {
        for (const char digit : coverMap) texture->_cover.push_back(static_cast<Cover>(digit - '0'));
    }
    return texture;
}

void Texture::LoadPixels() const {
    // Non-empty pixels are what marks a texture as loaded.
    if (!_pixels.empty()) return;
    if (!_file.empty()) {
        const TexturePtr read = ReadFile(_file);
        // All indexing relies on the declared size, so a file of another size counts as damaged.
        if (read && read->Size() == Size()) {
            _pixels = std::move(read->_pixels);
            return;
        }
        Log::Error("The image {} is missing or damaged", _file.string());
    }
    // Without a usable file the pixels become clear, so callers still get width times height of
    // them.
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

void Texture::DropPixels() const {
    // Without a file these pixels could not be read again, so they stay. Assigning a new vector
    // gives up the storage, which clear() would keep.
    if (!_file.empty()) _pixels = std::vector<Pixel>();
}

std::span<const Pixel> Texture::Pixels() const {
    LoadPixels();
    return _pixels;
}

std::span<Pixel> Texture::EditPixels() {
    // Loading must come before the file is forgotten. Once it is, DropPixels can no longer throw
    // the edits away. Call this again for later writes rather than keeping the span: a cover
    // measured in between lasts until the next call.
    LoadPixels();
    _file.clear();
    _cover.clear();
    _opaque.clear();
    return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
    return Pixels()[std::clamp(x, 0, _width - 1) + std::clamp(y, 0, _height - 1) * _width].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x >= 0 && x < _width && y >= 0 && y < _height) EditPixels()[x + y * _width] = Pixel::From(color);
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves, hence the shift: u = 0.5 on a width of 4 gives 1.5, an equal
    // mix of pixels 1 and 2. At u = 0 the corner is -1, which GetPixel clamps to the edge.
    const Vec2 point = Vec2(u, v) * Size() - 0.5f;
    const glm::ivec2 corner(glm::floor(point));
    const Vec2 weight = point - Vec2(corner);
    const auto row = [&](int y) {
        return glm::mix(Premultiplied(GetPixel(corner.x, y)), Premultiplied(GetPixel(corner.x + 1, y)), weight.x);
    };
    return Straight(glm::mix(row(corner.y), row(corner.y + 1), weight.y));
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(Pixels().size());
    std::ranges::transform(Pixels(), colors.begin(), &Pixel::ToColor);
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != Pixels().size()) throw std::invalid_argument("SetPixels needs one colour for each pixel");
    std::ranges::transform(colors, EditPixels().begin(), &Pixel::From);
}

TexturePtr Texture::Crop(int x, int y, int width, int height) const {
    TexturePtr part = Create(width, height);
    const int left = std::max(x, 0);
    // Cropping 5 columns from x = -2 copies 3, from column 0 of the source to column 2 of the
    // part. A count of zero or less means no overlap, and the part stays clear.
    const int count = std::min(x + width, _width) - left;
    if (count <= 0) return part;
    for (int row = std::max(y, 0); row < std::min(y + height, _height); ++row) {
        std::ranges::copy(Pixels().subspan(left + row * _width, count), &part->_pixels[left - x + (row - y) * width]);
    }
    return part;
}

TexturePtr Texture::Resized(int width, int height) const {
    TexturePtr resized = Create(width, height);
    // One sample covers two pixels, so shrinking further takes several.
    const glm::ivec2 samples(glm::ceil(Size() / resized->Size() / 2.0f));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            // The samples form an even grid within the target pixel. Shrinking 100 pixels to 20
            // takes 3 along that axis (2.5 rounded up); enlarging takes 1. They are summed
            // premultiplied and made straight once, after averaging.
            for (int i = 0; i < samples.x * samples.y; ++i) {
                const Vec2 within = (Vec2(i % samples.x, i / samples.x) + 0.5f) / Vec2(samples);
                const Vec2 uv = (Vec2(x, y) + within) / resized->Size();
                sum += Premultiplied(GetPixelBilinear(uv.x, uv.y));
            }
            resized->_pixels[x + y * width] = Pixel::From(Straight(sum / static_cast<float>(samples.x * samples.y)));
        }
    }
    return resized;
}

Texture::Cover Texture::TileCover(int column, int row) const {
    if (_cover.empty()) MeasureCover();
    const int columns = TileCount(_width);
    // Tiles outside the texture answer as the nearest edge tile.
    return _cover[std::clamp(column, 0, columns - 1) + std::clamp(row, 0, TileCount(_height) - 1) * columns];
}

// The digits are 0 for clear, 1 for mixed and 2 for solid, in the order of the cache, bottom row
// first, which Lazy reads back.
std::string Texture::CoverMap() const {
    if (_cover.empty()) MeasureCover();
    std::string digits;
    for (const Cover cover : _cover) digits += static_cast<char>('0' + static_cast<int>(cover));
    return digits;
}

bool Texture::IsOpaqueNear(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return false;
    // The measurement holds for one version, so the first question after Apply measures again.
    if (_opaque.empty() || _opaqueVersion != _version) MeasureOpacity();
    return _opaque[x / OPAQUE_BLOCK + y / OPAQUE_BLOCK * BlockCount(_width)];
}

void Texture::MeasureOpacity() const {
    OpacityMeter meter(_width, _height);
    ReadRows([&](int y, std::span<const Pixel> row) { meter.Add(y, row); });
    _opaque = meter.Take();
    _opaqueVersion = _version;
}

Texture::OpacityMeter::OpacityMeter(int width, int height)
    : _width(width), _opaque(static_cast<std::size_t>(BlockCount(width)) * BlockCount(height), false) {}

// Four pixels at a time: an alpha of at least HALF_OPAQUE is one with its top bit set. One pixel at a time, this took
// a tenth as long again as decoding the rows.
void Texture::OpacityMeter::Add(int y, std::span<const Pixel> row) {
    // The masks below rest on both values: the top bit as the threshold, and two pixels to a
    // block.
    static_assert(HALF_OPAQUE == 0x80 && OPAQUE_BLOCK == 2);
    const std::size_t first = static_cast<std::size_t>(y / OPAQUE_BLOCK) * BlockCount(_width);
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= _width; x += 4) {
        // One bit for each of 16 bytes, with alphas at bits 3, 7, 11 and 15: 0x0088 tests the
        // first two pixels, 0x8800 the next two. Blocks are only ever set to true, so the two rows
        // of a block add up in either order.
        const int tops = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x)));
        if (tops & 0x0088) _opaque[first + x / 2] = true;
        if (tops & 0x8800) _opaque[first + x / 2 + 1] = true;
    }
#endif
    // Takes the last pixels of a width that is not a multiple of four, or the whole row without
    // SSE2.
    for (; x < _width; ++x) {
        if (row[x].a >= HALF_OPAQUE) _opaque[first + x / OPAQUE_BLOCK] = true;
    }
}

void Texture::KnowOpacity(std::vector<bool> opaque, int version) const {
    // A result measured before a later Apply, or for another size, is dropped, and IsOpaqueNear
    // measures for itself.
    if (version != _version || opaque.size() != static_cast<std::size_t>(BlockCount(_width)) * BlockCount(_height))
        return;
    _opaque = std::move(opaque);
    _opaqueVersion = version;
}

// Appends to the cache, so it must be empty on entry, as both callers check.
void Texture::MeasureCover() const {
    const std::span<const Pixel> pixels = Pixels();
    for (int bottom = 0; bottom < _height; bottom += TILE_SIZE) {
        for (int left = 0; left < _width; left += TILE_SIZE) {
            // The margin keeps a tile from counting as clear or solid when filtering at its edge
            // would mix in a different neighbour. The tile starting at x = 16 looks at columns 14
            // to 33, where the texture has them.
            const int right = std::min(left + TILE_SIZE + FILTER_REACH, _width);
            const int top = std::min(bottom + TILE_SIZE + FILTER_REACH, _height);
            std::uint8_t any = 0;
            std::uint8_t all = 255;
            for (int y = std::max(bottom - FILTER_REACH, 0); y < top; ++y) {
                for (int x = std::max(left - FILTER_REACH, 0); x < right; ++x) {
                    // The OR stays 0 only if every alpha is 0, and the AND stays 255 only if every
                    // alpha is 255.
                    any |= pixels[x + y * _width].a;
                    all &= pixels[x + y * _width].a;
                }
            }
            _cover.push_back(any == 0 ? Cover::Clear : all == 255 ? Cover::Solid : Cover::Mixed);
        }
    }
}

}  // namespace engine
