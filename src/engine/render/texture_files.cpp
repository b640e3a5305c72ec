// The part of Texture that reads and writes PNG and JPEG.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/outside_picture.h"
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

struct Declared {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Reads the header of a picture through a stream, and leaves the stream where it began.
class Header {
public:
    explicit Header(SDL_RWops* stream) : _stream(stream), _start(SDL_RWtell(stream)) {}
    Header(const Header&) = delete;
    ~Header() { SDL_RWseek(_stream, _start, RW_SEEK_SET); }

    /// The size that a PNG or a JPEG declares; nothing for other bytes, or for a header cut short.
    std::optional<Declared> Size() {
        constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        std::uint8_t start[std::size(PNG_SIGNATURE)];
        if (!Read(start)) return std::nullopt;
        if (std::ranges::equal(start, PNG_SIGNATURE)) return PngSize();
        if (start[0] == 0xff && start[1] == JPEG_START) {
            SDL_RWseek(_stream, _start + 2, RW_SEEK_SET);
            return JpegSize();
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint8_t JPEG_START = 0xd8;

    bool Read(std::span<std::uint8_t> bytes) {
        return SDL_RWread(_stream, bytes.data(), 1, bytes.size()) == bytes.size();
    }

    /// Big-endian, as both formats write numbers.
    std::optional<std::uint32_t> Number(int bytes) {
        std::uint8_t read[4];
        if (!Read(std::span(read).first(bytes))) return std::nullopt;
        std::uint32_t number = 0;
        for (int i = 0; i < bytes; ++i) number = number << 8 | read[i];
        return number;
    }

    bool Skip(std::int64_t bytes) { return SDL_RWseek(_stream, bytes, RW_SEEK_CUR) >= 0; }

    /// The first chunk must be the header, which begins with the width and the height.
    std::optional<Declared> PngSize() {
        constexpr std::uint32_t HEADER_CHUNK = 0x49484452;  // "IHDR"
        constexpr std::uint32_t HEADER_LENGTH = 13;
        const auto length = Number(4);
        const auto type = Number(4);
        const auto width = Number(4);
        const auto height = Number(4);
        if (!height || *length != HEADER_LENGTH || *type != HEADER_CHUNK) return std::nullopt;
        return Declared{*width, *height};
    }

    /// Walks the markers to the first frame header, as the decoder does. Bytes between markers are passed over.
    std::optional<Declared> JpegSize() {
        for (;;) {
            std::optional<std::uint32_t> marker = Number(1);
            while (marker && *marker != 0xff) marker = Number(1);
            while (marker && *marker == 0xff) marker = Number(1);
            if (!marker) return std::nullopt;
            const bool standsAlone = *marker == 0x01 || (*marker >= 0xd0 && *marker <= 0xd7);
            if (standsAlone) continue;
            // A second start, the end, or a scan before any frame: the decoder gives up there.
            if (*marker == JPEG_START || *marker == 0xd9 || *marker == 0xda) return std::nullopt;
            const auto length = Number(2);
            if (!length || *length < 2) return std::nullopt;
            const bool isFrame = *marker >= 0xc0 && *marker <= 0xcf && *marker != 0xc4 && *marker != 0xc8 &&
                                 *marker != 0xcc;  // the others of the row are tables
            if (!isFrame) {
                if (!Skip(*length - 2)) return std::nullopt;
                continue;
            }
            const bool hasPrecision = Skip(1);
            const auto height = Number(2);
            const auto width = Number(2);
            if (!hasPrecision || !width) return std::nullopt;
            return Declared{*width, *height};
        }
    }

    SDL_RWops* _stream;
    Sint64 _start;
};

constexpr const char* EMPTY = "it is empty";

TexturePtr Refuse(std::string_view origin, std::string_view why) {
    Log::Warning("The picture {} is refused: {}", origin, why);
    return nullptr;
}

/// Why a picture from outside is not decoded; empty when it may be.
std::string Refusal(const std::optional<Declared>& size) {
    if (!size) return "it has no header of a PNG or a JPEG";
    const bool isEmpty = size->width < 1 || size->height < 1;
    const bool isHuge = size->width > OutsidePicture::MOST_SIDE || size->height > OutsidePicture::MOST_SIDE;
    if (!isEmpty && !isHuge) return {};
    return fmt::format(
        "it declares {} x {} pixels{}", size->width, size->height,
        isHuge ? fmt::format(", more than the {} a side that the game shows", OutsidePicture::MOST_SIDE) : "");
}

/// Reads and closes the stream, the header first.
TexturePtr ReadOutsideStream(SDL_RWops* stream, std::string_view origin) {
    if (!stream) return Refuse(origin, fmt::format("it cannot be opened: {}", SDL_GetError()));
    const std::optional<Declared> size = Header(stream).Size();
    std::string refusal = SDL_RWsize(stream) == 0 ? EMPTY : Refusal(size);
    TexturePtr texture;
    if (refusal.empty()) {
        SDL_ClearError();
        texture = ReadStream(stream);
        // The decoder must have read the same header: a picture of another size is not the one that was allowed.
        if (!texture) {
            const std::string_view why = SDL_GetError();
            refusal = why.empty() ? "it cannot be decoded" : fmt::format("it cannot be decoded: {}", why);
        } else if (texture->Width() != size->width || texture->Height() != size->height) {
            refusal = fmt::format("it is decoded as {} x {} pixels", texture->Width(), texture->Height());
            texture = nullptr;
        }
    } else {
        SDL_RWclose(stream);
    }
    return refusal.empty() ? texture : Refuse(origin, refusal);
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

TexturePtr OutsidePicture::Decode(std::span<const std::uint8_t> bytes, std::string_view origin) {
    if (bytes.empty()) return Refuse(origin, EMPTY);  // a stream cannot be made of nothing
    return ReadOutsideStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), origin);
}

TexturePtr OutsidePicture::ReadFile(const std::filesystem::path& file) {
    return ReadOutsideStream(SDL_RWFromFile(file.c_str(), "rb"), file.string());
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
