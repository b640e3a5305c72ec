/*
 * Gives OutsidePicture valid, oversized, cut and meaningless bytes, both from memory and from a
 * file. Each case checks the width of the decoded texture or the reason logged for refusing it,
 * and the peak memory at the end shows that the huge sizes were turned down before their pixels
 * were allocated.
 */
#include "engine/render/outside_picture.h"

#include <gmock/gmock.h>

#include "support/logged_lines.h"
#include "support/peak_memory.h"
#include "support/picture_bomb.h"
#include "support/temporary_folder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A JPEG whose frame header declares another size than its data holds.
Bytes JpegDeclaring(int width, int height) {
    Bytes bytes = Texture::Create(8, 8, {200, 120, 60, 255})->EncodeJpeg();
    constexpr std::uint8_t FRAME[] = {0xff, 0xc0};
    // The frame header's position depends on the segments before it, so its marker is searched
    // for.
    const auto frame = std::ranges::search(bytes, FRAME).begin();
    if (frame == bytes.end()) throw std::logic_error("the JPEG has no frame header");
    // marker, length, precision, then the height and the width
    const auto size = frame + 5;
    // Each size takes two bytes, the higher first: 20000 is 0x4e20, written as 0x4e and 0x20.
    size[0] = height >> 8, size[1] = height & 0xff, size[2] = width >> 8, size[3] = width & 0xff;
    return bytes;
}

// Takes its own copy, so the same PNG can be cut again at another length.
Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// The reason is read only when the width is 0, so cases that decode may leave it null.
struct Case {
    const char* name;
    Bytes bytes;
    int width = 0;      // of what is decoded; 0 when it is refused
    const char* why{};  // what the refusal says
};

TEST(OutsidePicture, IsDecodedOnlyWhenItsHeaderDeclaresASizeTheGameShows) {
    // A PNG's signature and header chunk take 33 bytes. Cutting at 40 keeps the declared size but
    // loses pixel data, while cutting at 20 ends just before the height, so no size can be read.
    const Bytes png = Texture::Create(8, 4, {10, 20, 30, 255})->EncodePng();
    const Case cases[] = {
        {"a PNG", png, 8},
        {"a JPEG", Texture::Create(8, 8, {200, 120, 60, 255})->EncodeJpeg(), 8},
        {"the widest PNG", PictureBomb(OutsidePicture::MOST_SIDE, 2), OutsidePicture::MOST_SIDE},
        {"a PNG too wide", PictureBomb(OutsidePicture::MOST_SIDE + 1, 2), 0, "declares 4097 x 2 pixels, more than"},
        {"a PNG too high", PictureBomb(1, OutsidePicture::MOST_SIDE + 1), 0, "declares 1 x 4097 pixels"},
        {"a PNG bomb", PictureBomb(20000, 20000), 0, "declares 20000 x 20000 pixels, more than the 4096 a side"},
        {"a JPEG bomb", JpegDeclaring(20000, 20000), 0, "declares 20000 x 20000 pixels"},
        {"a JPEG of no height", JpegDeclaring(8, 0), 0, "declares 8 x 0 pixels"},
        {"a PNG cut after its header", Cut(png, 40), 0, "cannot be decoded"},
        {"a PNG cut inside its header", Cut(png, 20), 0, "has no header of a PNG or a JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, 0, "has no header of a PNG or a JPEG"},
        {"nothing", {}, 0, "it is empty"},
    };
    const TemporaryFolder folder;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The file name has no extension, so the kind of picture has to be told from its bytes.
        const auto file = folder / "picture";
        WriteBytes(file, each.bytes);

        TexturePtr decoded, read;
        const std::vector<std::string> refusals = LoggedLines("is refused", [&] {
            decoded = OutsidePicture::Decode(each.bytes, "http://example.com/p.png");
            read = OutsidePicture::ReadFile(file);
        });

        for (const TexturePtr& texture : {decoded, read}) EXPECT_EQ(texture ? texture->Width() : 0, each.width);
        if (each.width == 0) {
            // The order matters: the bytes in memory are decoded first, then the file, and each
            // gives exactly one line naming its source.
            EXPECT_THAT(refusals, ElementsAre(HasSubstr("The picture http://example.com/p.png is refused"),
                                              HasSubstr("The picture " + file.string() + " is refused")));
            for (const std::string& line : refusals) EXPECT_THAT(line, HasSubstr(each.why));
        } else {
            EXPECT_THAT(refusals, ElementsAre());
        }
    }
    // Decoded at four bytes a pixel, 20000 x 20000 would take about 1526 MiB, far above this
    // limit.
    EXPECT_LT(PeakMemoryMiB(), 300) << "no bomb was decoded";
}

TEST(OutsidePicture, AFileThatCannotBeOpenedIsRefused) {
    const auto refusals =
        LoggedLines("is refused", [] { EXPECT_FALSE(OutsidePicture::ReadFile("/nowhere/photo.png")); });
    EXPECT_THAT(refusals, ElementsAre(HasSubstr("The picture /nowhere/photo.png is refused: it cannot be opened")));
}

}  // namespace
