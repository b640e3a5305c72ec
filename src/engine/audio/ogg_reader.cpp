#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace engine {

OggReader::OggReader(const std::filesystem::path& path) : _file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), _file.get()) != 0) throw std::runtime_error("cannot read the sound " + path.string());
    const vorbis_info& info = *ov_info(_file.get(), -1);
    _channelCount = info.channels;
    _sampleRate = static_cast<int>(info.rate);
    _frameCount = ov_pcm_total(_file.get(), -1);
}

OggReader::~OggReader() { ov_clear(_file.get()); }

void OggReader::Seek(int64_t frame) { ov_pcm_seek(_file.get(), std::clamp<int64_t>(frame, 0, _frameCount)); }

std::vector<int16_t> OggReader::Read(int64_t frames) {
    constexpr bool IS_BIG_ENDIAN = std::endian::native == std::endian::big;
    std::vector<int16_t> samples(frames * _channelCount);
    size_t filled = 0;
    while (filled < samples.size()) {
        const int room = static_cast<int>((samples.size() - filled) * sizeof(int16_t));
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(&samples[filled]), room, IS_BIG_ENDIAN,
                                   sizeof(int16_t), true, nullptr);
        if (bytes <= 0) break;
        filled += bytes / sizeof(int16_t);
    }
    samples.resize(filled);
    return samples;
}

}  // namespace engine
