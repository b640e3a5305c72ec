#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Four bytes of colour. A texture's pixels have straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image in memory, row by row from the BOTTOM. It needs no graphics device: one copies it when it first draws it.
class Texture {
public:
    static TexturePtr Create(int width, int height, Pixel fill = {});
    /// From the bytes of a PNG or JPEG file; null when they are neither.
    static TexturePtr Decode(std::span<const std::uint8_t> bytes);
    /// Null when the file is missing or damaged.
    static TexturePtr ReadFile(const std::filesystem::path& file);
    /// A texture that reads its PNG file only when its pixels are needed. Given its CoverMap, drawing never keeps them.
    static TexturePtr Lazy(std::filesystem::path file, int width, int height, std::string_view coverMap = {});

    Texture(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }

    /// Outside the texture, reading gives the nearest edge pixel and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    /// u and v run from 0 to 1.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    /// Throws unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> colors);
    std::span<const Pixel> Pixels() const;
    std::span<Pixel> EditPixels();
    /// Shows every row, the top one first. A lazy texture streams them from its file, and stays unloaded.
    using RowReader = std::function<void(int y, std::span<const Pixel> row)>;
    void ReadRows(const RowReader& read) const;
    /// Streams the rows of a lazy texture's file as ReadRows does, but touches nothing of the texture, so that any
    /// thread may run it; false when the file cannot be read to its end. Empty unless the texture is lazy, unedited
    /// and unloaded.
    using FileRows = std::function<bool(const RowReader& read)>;
    FileRows RowsFromFile() const;
    /// Shows the changes made since the texture was last drawn.
    void Apply() { ++_version; }

    /// A copy of a part; what lies outside the texture is clear.
    TexturePtr Crop(int x, int y, int width, int height) const;
    TexturePtr Resized(int width, int height) const;

    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    /// Counts the calls of Apply, so that a device can tell that its copy is stale.
    int Version() const { return _version; }
    /// Frees the pixels of an unedited lazy texture. They are read again when needed.
    void DropPixels() const;

    /// Which square tiles are clear or solid, so that drawing can skip the first and not blend the second.
    enum class Cover : std::uint8_t { Clear, Mixed, Solid };
    static constexpr int TILE_SIZE = 16;
    Cover TileCover(int column, int row) const;
    /// Whether TileCover can answer without reading the texture's file.
    bool KnowsCover() const { return !_cover.empty() || _file.empty() || !_pixels.empty(); }
    /// The same as a digit for each tile.
    std::string CoverMap() const;

    /// Whether the square of OPAQUE_BLOCK texels that holds this texel has one that is at least half opaque: what a
    /// finger can be told to touch. Measured when first asked, from a lazy texture's file without keeping its pixels,
    /// unless a device that read the file for drawing measured it then (KnowOpacity).
    static constexpr int OPAQUE_BLOCK = 2;
    bool IsOpaqueNear(int x, int y) const;

    /// Measures what IsOpaqueNear answers from the rows of a texture of that size, as ReadRows shows them, on any
    /// thread; the texture can then be told it with KnowOpacity.
    class OpacityMeter {
    public:
        OpacityMeter(int width, int height);
        void Add(int y, std::span<const Pixel> row);
        std::vector<bool> Take() { return std::move(_opaque); }

    private:
        int _width;
        std::vector<bool> _opaque;
    };
    /// Takes what a meter measured from all the rows of this version, so that nothing is read when first asked.
    void KnowOpacity(std::vector<bool> opaque, int version) const;

private:
    void LoadPixels() const;
    void MeasureCover() const;
    void MeasureOpacity() const;

    int _width;
    int _height;
    int _version = 0;
    std::filesystem::path _file;
    mutable std::vector<Pixel> _pixels;
    mutable std::vector<Cover> _cover;
    mutable std::vector<bool> _opaque;  // a block each, row by row from the bottom
    mutable int _opaqueVersion = 0;
};

}  // namespace engine
