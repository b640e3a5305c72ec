#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample of each channel. A short file is decoded whole the
/// first time and kept, so that playing it again, as effects are, reads and decodes nothing.
class OggReader {
public:
    /// Throws when the file is missing or is no Ogg Vorbis.
    explicit OggReader(const std::filesystem::path& path);
    ~OggReader();

    int ChannelCount() const { return _channelCount; }
    int SampleRate() const { return _sampleRate; }
    int64_t FrameCount() const { return _frameCount; }

    void Seek(int64_t frame);
    /// The next frames, interleaved: fewer near the end, and none at it.
    std::vector<int16_t> Read(int64_t frames);

    struct Whole;

private:
    void Open(const std::filesystem::path& path);
    std::vector<int16_t> Decode(int64_t frames);

    std::unique_ptr<OggVorbis_File> _file;  // while it is read piece by piece
    std::shared_ptr<const Whole> _whole;    // or once it is decoded
    int64_t _next = 0;                      // the frame of the whole that Read gives next
    int _channelCount = 0;
    int _sampleRate = 0;
    int64_t _frameCount = 0;
};

}  // namespace engine
