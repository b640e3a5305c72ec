/*
 * Encodes a black picture straight into a byte vector, passing the same row to libpng again and
 * again, so even a huge picture takes little memory to make.
 */
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

/// A whole, valid PNG of one black pixel a bit: tens of kilobytes that decode to width x height x 4 bytes.
inline std::vector<std::uint8_t> PictureBomb(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes;
    // Eight pixels share a byte, rounded up: a width of 9 takes 2 bytes. Zero bits are black in a
    // grey picture.
    std::vector<png_byte> row((width + 7) / 8);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write a picture bomb");
    }
    const auto write = [](png_structp png, png_bytep data, png_size_t size) {
        auto& written = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
        written.insert(written.end(), data, data + size);
    };
    png_set_write_fn(png, &bytes, write, nullptr);
    // Zeros shrink about a thousandfold: 20,000 x 20,000 pixels are 50 MB of rows, some 50 kB as a
    // file and 1.6 GB decoded.
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}
