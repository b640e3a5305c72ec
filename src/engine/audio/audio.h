#pragma once

#include <functional>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"

/// Sound output. Without a device the game runs all the same: sources keep time by the frames.
namespace engine::Audio {

/// Opens a device for this run of the engine: `InstallDevice(OpenSystemAudioDevice)`. `open` may give null. It is
/// called again when the device is unplugged, until it gives another.
void InstallDevice(std::function<std::unique_ptr<AudioDevice>()> open);

/// Raised when sound has moved to another device.
Event<>& OnDeviceChanged();

}  // namespace engine::Audio
