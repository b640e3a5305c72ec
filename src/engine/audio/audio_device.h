#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

/// How a voice should sound at the moment.
struct VoiceSettings {
    float gain = 1;
    float pan = 0;  // from -1, left, to 1, right
    bool loop = false;
};

/// One clip sounding on a device. Destroying it silences it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// Called every frame. Gives the place in the clip that is being heard, in seconds; nothing once it has ended.
    virtual std::optional<double> Update(const VoiceSettings& settings) = 0;
};

/// Something that makes clips heard. It outlives its voices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The voice sounds from its first update on. Null when the device has none to spare.
    virtual std::unique_ptr<AudioVoice> CreateVoice(const std::filesystem::path& oggFile, double fromSeconds) = 0;
    virtual bool IsConnected() const = 0;
};

/// The system's default output through OpenAL; null when there is none.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice();

}  // namespace engine
