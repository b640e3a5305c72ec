/*
 * Owns the device of a run and moves the enabled sources on once a frame. Update first lets
 * WatchDevice replace a lost device, then advances the sources, even while the device is null. A
 * camera, when there is one, gives the listener's position; otherwise it is the origin.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr double REOPEN_INTERVAL = 3;

const FrameHook hook{Phase::Audio, [] { PerRun<Mixer>().Update(); }};

}  // namespace

void Mixer::Install(std::function<std::unique_ptr<AudioDevice>()> open) {
    CloseDevice();
    _open = std::move(open);
    _device = _open ? _open() : nullptr;
    _reopenAt.reset();
}

void Mixer::Update() {
    WatchDevice();
    if (sources.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 listener = camera ? camera->Object()->Position() : Vec2{};
    for (const Ref<AudioSource>& source : sources) source->Advance(_device.get(), listener);
}

void Mixer::CloseDevice() {
    // The voices go first, as they came from the device that is destroyed next.
    for (const Ref<AudioSource>& source : sources) source->DropVoice();
    _device.reset();
}

void Mixer::WatchDevice() {
    if (_device && !_device->IsConnected()) {
        CloseDevice();
        // Due at once, so the first attempt follows below in this same call; a failed one waits
        // three seconds.
        _reopenAt = Time::Real();
    }
    if (!_reopenAt || Time::Real() < *_reopenAt) return;

    _device = _open();
    if (!_device) {
        _reopenAt = Time::Real() + REOPEN_INTERVAL;
        return;
    }
    _reopenAt.reset();
    onDeviceChanged.Invoke();
}

void Audio::InstallDevice(std::function<std::unique_ptr<AudioDevice>()> open) {
    PerRun<Mixer>().Install(std::move(open));
}

Event<>& Audio::OnDeviceChanged() { return PerRun<Mixer>().onDeviceChanged; }

}  // namespace engine
