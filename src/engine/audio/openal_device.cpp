/*
 * Plays sounds through OpenAL by keeping a short queue of decoded buffers on a source for each
 * voice. OpenSystemAudioDevice opens the default device and its context, and CreateVoice makes
 * voices in that context. Each Update of a voice drops the buffers already played, decodes a few
 * more, applies the settings and returns the position in seconds, or nothing once the sound is
 * over. A voice needs that context to be current, so it must be gone before its device is
 * destroyed.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_reader.h"

namespace engine {
namespace {

/// Two seconds are decoded ahead, which rides out a scene load. Most effects fit whole.
constexpr size_t QUEUED_BUFFERS = 8;
// At 44100 Hz a buffer holds 11025 frames.
constexpr int BUFFERS_PER_SECOND = 4;
/// Filling the whole queue at once would make the frame in which a sound starts a slow one.
constexpr size_t MOST_DECODED_AT_ONCE = 2;

/// Streams a file through a queue of buffers.
class OpenAlVoice : public AudioVoice {
public:
    // _queueStart is computed from the reader's sample rate, so _reader must stay declared before
    // it.
    OpenAlVoice(const std::filesystem::path& file, double fromSeconds)
        : _reader(file), _queueStart(std::llround(fromSeconds * _reader.SampleRate())) {
        if (_queueStart > 0) _reader.Seek(_queueStart);
        alGenSources(1, &_source);
    }

    ~OpenAlVoice() override {
        if (!HasSource()) return;
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &_source);
        for (const Buffer& buffer : _queue) alDeleteBuffers(1, &buffer.id);
    }

    bool HasSource() const { return _source != 0; }

    std::optional<double> Update(const VoiceSettings& settings) override {
        // Read before the queue is touched: restarting a source that ran dry in between would repeat its buffers.
        const bool isRunning = Query(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayedBuffers();
        // An empty queue grows to 2, 4, 6 and then 8 buffers over four updates, if none finishes
        // meanwhile.
        const size_t wanted = std::min(_queue.size() + MOST_DECODED_AT_ONCE, QUEUED_BUFFERS);
        while (_queue.size() < wanted && QueueNextBuffer(settings.loop)) continue;
        if (_queue.empty()) return std::nullopt;

        alSourcef(_source, AL_GAIN, settings.gain);
        // Puts the sound on a half circle of radius 1 before the listener: a pan of 0.6 gives a
        // depth of -0.8. The pan must lie within -1 and 1, or the root is not a number.
        alSource3f(_source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
        // Covers both the first start and a source that stopped because its queue ran dry.
        if (!isRunning) alSourcePlay(_source);
        // The offset counts from the start of the queue, and the sum keeps growing through loops.
        // In a file of 100000 frames, a queue start of 99225 and an offset of 1000 give frame 225.
        const int64_t frame = (_queueStart + Query(AL_SAMPLE_OFFSET)) % _reader.FrameCount();
        return static_cast<double>(frame) / _reader.SampleRate();
    }

private:
    struct Buffer {
        ALuint id;
        int64_t frames;
    };

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void DropPlayedBuffers() {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_queue.front().id);
            alDeleteBuffers(1, &_queue.front().id);
            // Moves the start along with the front of the queue, so that the reported position
            // does not jump back.
            _queueStart += _queue.front().frames;
            _queue.pop_front();
        }
    }

    bool QueueNextBuffer(bool loop) {
        const int frames = _reader.SampleRate() / BUFFERS_PER_SECOND;
        std::vector<int16_t> samples = _reader.Read(frames);
        // Rewinds just once: a file without any frames gives nothing again and ends the voice
        // instead of looping here forever.
        if (samples.empty() && loop) {
            _reader.Seek(0);
            samples = _reader.Read(frames);
        }
        if (samples.empty()) return false;

        Buffer buffer{0, std::ssize(samples) / _reader.ChannelCount()};
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, _reader.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), _reader.SampleRate());
        alSourceQueueBuffers(_source, 1, &buffer.id);
        _queue.push_back(buffer);
        return true;
    }

    OggReader _reader;
    int64_t _queueStart;  // the frame of the file with which the queue begins, counting on through loops
    std::deque<Buffer> _queue;
    ALuint _source = 0;
};

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        alDistanceModel(AL_NONE);  // sources work out their own fall-off
    }

    ~OpenAlDevice() override {
        // A context should not be current when it is destroyed, and a device can't be closed while
        // it still has one.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<AudioVoice> CreateVoice(const std::filesystem::path& oggFile, double fromSeconds) override {
        auto voice = std::make_unique<OpenAlVoice>(oggFile, fromSeconds);
        return voice->HasSource() ? std::move(voice) : nullptr;
    }

    bool IsConnected() const override {
        // Preset so that a driver that does not know the query, and so writes nothing, counts as
        // connected.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
        return connected;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
