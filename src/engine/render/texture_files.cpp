// The part of Texture that reads and writes PNG and JPEG.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// Surfaces keep their top row first.
void* RowFromBottom(const SDL_Surface& surface, int row) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

TexturePtr FromSurface(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return nullptr;
    TexturePtr texture = Texture::Create(surface->w, surface->h);
    const std::span<Pixel> pixels = texture->EditPixels();
    for (int row = 0; row < surface->h; ++row) {
        std::memcpy(&pixels[row * surface->w], RowFromBottom(*surface, row), surface->w * sizeof(Pixel));
    }
    return texture;
}

/// Reads and closes the stream. SDL knows more formats, but downloaded bytes have no business with their decoders.
TexturePtr ReadStream(SDL_RWops* stream) {
    if (!stream) return nullptr;
    Surface surface = Own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                          : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                              : nullptr);
    SDL_RWclose(stream);
    return FromSurface(std::move(surface));
}

template <class Save>
std::vector<std::uint8_t> Encode(const Texture& texture, Save save) {
    const int width = texture.Width();
    Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, texture.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int row = 0; row < texture.Height(); ++row) {
        std::memcpy(RowFromBottom(*surface, row), &texture.Pixels()[row * width], width * sizeof(Pixel));
    }
    // An opaque image is stored without an alpha channel.
    if (std::ranges::all_of(texture.Pixels(), [](Pixel pixel) { return pixel.a == 255; })) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!surface) throw std::runtime_error(SDL_GetError());
    }

    std::vector<std::uint8_t> bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& written = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        written.insert(written.end(), first, first + size * count);
        return count;
    };
    if (save(surface.get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

/// Reads a PNG file a row at a time. The library reports a fault by a long jump, so each call catches its own.
class PngRows {
public:
    explicit PngRows(const std::filesystem::path& file) : _file(std::fopen(file.c_str(), "rb")) {}
    PngRows(const PngRows&) = delete;
    ~PngRows() {
        png_destroy_read_struct(&_png, &_info, nullptr);
        if (_file) std::fclose(_file);
    }

    /// False unless the file holds an image of this size, row after row.
    bool Open(png_uint_32 width, png_uint_32 height) {
        if (!_file || !_info) return false;
        if (setjmp(png_jmpbuf(_png))) return false;
        png_init_io(_png, _file);
        png_read_info(_png, _info);
        png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
        png_set_expand(_png);
        png_set_gray_to_rgb(_png);
        png_set_strip_16(_png);
        png_read_update_info(_png, _info);
        return png_get_rowbytes(_png, _info) == width * sizeof(Pixel) && png_get_image_height(_png, _info) == height &&
               png_get_interlace_type(_png, _info) == PNG_INTERLACE_NONE;
    }

    bool Read(std::span<Pixel> row) {
        if (setjmp(png_jmpbuf(_png))) return false;
        png_read_row(_png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        return true;
    }

private:
    static void FailQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    std::FILE* _file;
    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, nullptr);
    png_infop _info = png_create_info_struct(_png);
};

}  // namespace

Texture::FileRows Texture::RowsFromFile() const {
    if (_file.empty() || !_pixels.empty()) return {};
    return [file = _file, width = _width, height = _height](const RowReader& read) {
        PngRows rows(file);
        std::vector<Pixel> row(width);
        if (!rows.Open(width, height)) return false;
        for (int y = height - 1; y >= 0; --y) {
            if (!rows.Read(row)) return false;
            read(y, row);
        }
        return true;
    };
}

void Texture::ReadRows(const RowReader& read) const {
    int y = _height - 1;
    if (_pixels.empty()) {
        PngRows file(_file);
        std::vector<Pixel> row(_width);
        if (file.Open(_width, _height)) {
            for (; y >= 0 && file.Read(row); --y) read(y, row);
        }
    }
    // Loading reports a file that could not be streamed to its end.
    for (; y >= 0; --y) read(y, Pixels().subspan(static_cast<std::size_t>(y) * _width, _width));
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> bytes) {
    return ReadStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

TexturePtr Texture::ReadFile(const std::filesystem::path& file) {
    return ReadStream(SDL_RWFromFile(file.c_str(), "rb"));
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

bool Texture::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();
    return stream.good();
}

}  // namespace engine
