#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample of each channel.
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

private:
    std::unique_ptr<OggVorbis_File> _file;
    int _channelCount = 0;
    int _sampleRate = 0;
    int64_t _frameCount = 0;
};

}  // namespace engine
