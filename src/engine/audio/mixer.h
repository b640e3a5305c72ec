#pragma once

#include "engine/audio/audio.h"

namespace engine {

class AudioSource;

/// The device and the enabled sources of one run. Internal to the engine's audio.
class Mixer {
public:
    void Install(std::function<std::unique_ptr<AudioDevice>()> open);
    void Update();

    std::vector<Ref<AudioSource>> sources;
    Event<> onDeviceChanged;

private:
    void CloseDevice();
    void WatchDevice();

    std::function<std::unique_ptr<AudioDevice>()> _open;
    std::unique_ptr<AudioDevice> _device;
    std::optional<double> _reopenAt;  // real time; set from the loss of a device until another opens
};

}  // namespace engine
