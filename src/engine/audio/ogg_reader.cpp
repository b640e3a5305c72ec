/*
 * Gives out a sound's samples from one of two places: an open Vorbis file, or a decoded copy
 * shared through the run's KeptSounds. The constructor decides which: it takes a kept copy that
 * still matches the file, else opens the file and, if it is short, decodes and keeps it. Seek and
 * Read then follow _whole, so a reader has either _whole or _file set, not both.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/per_run.h"

namespace engine {

struct OggReader::Whole {
    int channelCount = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
    std::filesystem::file_time_type written;  // of the file it came from, which may change
    std::uintmax_t bytes = 0;
};

namespace {

/// Longer sounds are music and ambience, which are read piece by piece.
constexpr double LONGEST_KEPT_SECONDS = 1;
// 8,388,608 samples, which take 16 MiB at two bytes each.
constexpr std::size_t MOST_SAMPLES_KEPT = std::size_t{8} << 20;

struct KeptSounds {
    std::map<std::filesystem::path, std::shared_ptr<const OggReader::Whole>> wholes;
    std::size_t samples = 0;
};

}  // namespace

OggReader::OggReader(const std::filesystem::path& path) {
    std::error_code error;
    // Time and size together tell whether a kept copy is still current. If either can't be read,
    // error stays set, and the sound is neither taken from the kept ones nor added to them.
    const auto written = std::filesystem::last_write_time(path, error);
    const auto bytes = error ? 0 : std::filesystem::file_size(path, error);
    KeptSounds& kept = PerRun<KeptSounds>();
    if (const auto found = kept.wholes.find(path);
        !error && found != kept.wholes.end() && found->second->written == written && found->second->bytes == bytes) {
        _whole = found->second;
        _channelCount = _whole->channelCount;
        _sampleRate = _whole->sampleRate;
        _frameCount = std::ssize(_whole->samples) / _channelCount;
        return;
    }

    Open(path);
    const auto samples = static_cast<std::size_t>(_frameCount * _channelCount);
    // Returning here leaves _file open for reading piece by piece. At 44100 Hz, a sound of 44100
    // frames is still kept and one of 44101 is not.
    if (error || _frameCount <= 0 || _frameCount > LONGEST_KEPT_SECONDS * _sampleRate ||
        kept.samples + samples > MOST_SAMPLES_KEPT) {
        return;
    }
    auto whole = std::make_shared<Whole>(Whole{_channelCount, _sampleRate, Decode(_frameCount), written, bytes});
    ov_clear(_file.get());
    _file.reset();
    // Decoding may stop before the total that the file announced, so the count is taken from the
    // samples that exist.
    _frameCount = std::ssize(whole->samples) / _channelCount;
    // The replaced copy leaves the tally, but readers that still play it hold it through their own
    // shared pointer.
    if (const auto stale = kept.wholes.find(path); stale != kept.wholes.end()) {
        kept.samples -= stale->second->samples.size();
    }
    kept.samples += whole->samples.size();
    kept.wholes[path] = whole;
    _whole = std::move(whole);
}

void OggReader::Open(const std::filesystem::path& path) {
    _file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), _file.get()) != 0) {
        _file.reset();
        throw std::runtime_error("cannot read the sound " + path.string());
    }
    const vorbis_info& info = *ov_info(_file.get(), -1);
    _channelCount = info.channels;
    _sampleRate = static_cast<int>(info.rate);
    _frameCount = ov_pcm_total(_file.get(), -1);
}

OggReader::~OggReader() {
    if (_file) ov_clear(_file.get());
}

void OggReader::Seek(int64_t frame) {
    const int64_t clamped = std::clamp<int64_t>(frame, 0, _frameCount);
    if (_whole) {
        _next = clamped;
    } else {
        ov_pcm_seek(_file.get(), clamped);
    }
}

std::vector<int16_t> OggReader::Read(int64_t frames) {
    if (!_whole) return Decode(frames);
    // With 100 frames in all and _next at 90, asking for 25 gives 10, and asking again gives none.
    const int64_t count = std::clamp<int64_t>(frames, 0, _frameCount - _next);
    const auto first = _whole->samples.begin() + _next * _channelCount;
    _next += count;
    return {first, first + count * _channelCount};
}

std::vector<int16_t> OggReader::Decode(int64_t frames) {
    constexpr bool IS_BIG_ENDIAN = std::endian::native == std::endian::big;
    std::vector<int16_t> samples(frames * _channelCount);
    size_t filled = 0;
    // ov_read may return far less than the room offered, so it is called until the piece is full.
    while (filled < samples.size()) {
        const int room = static_cast<int>((samples.size() - filled) * sizeof(int16_t));
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(&samples[filled]), room, IS_BIG_ENDIAN,
                                   sizeof(int16_t), true, nullptr);
        // Zero is the end of the file and a negative value an error; either way, what was decoded
        // so far is returned.
        if (bytes <= 0) break;
        filled += bytes / sizeof(int16_t);
    }
    samples.resize(filled);
    return samples;
}

}  // namespace engine
