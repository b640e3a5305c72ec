/*
 * Writes tones with the encoder and reads them back through OggReader, comparing samples across
 * readers, piece sizes and seeks. Samples are interleaved, so a stereo frame takes two entries of
 * a vector, while Read, Seek and FrameCount count in frames.
 */
#include "engine/audio/ogg_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "bake/sound/ogg_encoder.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

/// A stereo tone of that pitch, as a short effect or a long tune.
void WriteTone(const std::filesystem::path& file, float hertz, float seconds) {
    bake::sound::Channels channels(2,
                                   bake::sound::Signal(static_cast<std::size_t>(seconds * bake::sound::SAMPLE_RATE)));
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        channels[0][i] = 0.5f * std::sin(6.2831853f * hertz * i / bake::sound::SAMPLE_RATE);
        // The second channel is the first one negated, so mixing the two would give silence rather
        // than the tone.
        channels[1][i] = -channels[0][i];
    }
    // The stream is a temporary, so the file is flushed and closed before the function returns and
    // a reader can open it at once.
    std::ofstream(file, std::ios::binary) << bake::sound::EncodeOgg(channels);
}

std::vector<int16_t> ReadInPieces(OggReader& reader, int64_t frames) {
    std::vector<int16_t> all;
    // An empty piece marks the end; the last piece before it may be shorter than what was asked
    // for.
    for (std::vector<int16_t> piece; !(piece = reader.Read(frames)).empty();)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// The first reader of a short sound decodes it whole; the next reads what was kept.
TEST(OggReaderTest, AShortSoundReadsTheSameWhetherDecodedOrKept) {
    const TemporaryFolder folder;
    for (const float seconds : {0.3f, 3.0f}) {
        const auto file = folder / fmt::format("tone{}.ogg", seconds);
        WriteTone(file, 440, seconds);
        OggReader first(file);
        const std::vector<int16_t> whole = ReadInPieces(first, 1000);
        ASSERT_EQ(std::ssize(whole), first.FrameCount() * 2);
        EXPECT_NEAR(first.FrameCount(), seconds * bake::sound::SAMPLE_RATE, 1);

        OggReader again(file);
        EXPECT_EQ(again.FrameCount(), first.FrameCount());
        EXPECT_EQ(again.ChannelCount(), 2);
        // Pieces of 777 frames break at other places than those of 1000, so a sample lost or
        // doubled at a boundary would show.
        EXPECT_EQ(ReadInPieces(again, 777), whole);
        again.Seek(first.FrameCount() - 10);
        // Only 10 of the 100 frames asked for remain, which makes 20 samples.
        const std::vector<int16_t> end = again.Read(100);
        ASSERT_EQ(end.size(), 20u);
        EXPECT_TRUE(std::equal(end.begin(), end.end(), whole.end() - 20));
        EXPECT_TRUE(again.Read(100).empty());
        // Having reached the end must not keep a reader from going back.
        again.Seek(0);
        EXPECT_EQ(again.Read(5), std::vector(whole.begin(), whole.begin() + 10));
    }
}

TEST(OggReaderTest, AShortSoundWhoseFileChangedIsReadAgain) {
    const TemporaryFolder folder;
    WriteTone(folder / "tone.ogg", 440, 0.3f);
    OggReader low(folder / "tone.ogg");
    const std::vector<int16_t> lowSamples = low.Read(low.FrameCount());

    // The path stays the same while pitch and length change, and the first reader is still alive.
    // Samples kept under the path alone would give the old 0.3 seconds again.
    WriteTone(folder / "tone.ogg", 880, 0.4f);
    OggReader high(folder / "tone.ogg");
    EXPECT_NEAR(high.FrameCount(), 0.4f * bake::sound::SAMPLE_RATE, 1);
    EXPECT_NE(high.Read(high.FrameCount()), lowSamples);
}

}  // namespace
}  // namespace engine
