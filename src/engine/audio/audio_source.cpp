/*
 * Plays a clip by advancing its time once per Advance, either following a device's voice or,
 * without one, counting frames. Play, Pause and SetTime only change the state and drop the voice;
 * the next Advance asks for a new one at the current time. Both ways of keeping time end in Stop
 * when a clip that doesn't loop is over.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// A device reports its position in coarse steps. The time is eased towards it, and jumps only when far off.
constexpr double DRIFT_CORRECTION = 0.1;
constexpr double MOST_DRIFT = 0.1;
/// A voice that stands still this long is given up, so that nobody waits for its end for ever.
constexpr int MOST_STALLED_FRAMES = 2 * Time::FRAMES_PER_SECOND;
constexpr float WIDEST_PAN = 0.6f;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip)("volume", volume)("mute", mute)("loop", loop)("playOnAwake", playOnAwake);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    PerRun<Mixer>().sources.push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(PerRun<Mixer>().sources, Ref(this));
}

void AudioSource::SetClip(AudioClip clip) {
    // Comes before the swap, so that neither the voice nor the time of the old clip carries over
    // to the new one.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play(float delay) {
    if (!_clip || !IsActiveAndEnabled()) return;
    // Playing again restarts a sounding clip, unless SetTime was called since the last Advance. A
    // paused source keeps its time, and a stopped one is at 0 or where SetTime put it.
    if (IsPlaying() && !_justSought) _time = 0;
    DropVoice();
    _state = State::Playing;
    _delay = delay;
}

void AudioSource::Stop() {
    DropVoice();
    _state = State::Stopped;
    _time = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // The time is kept, so UnPause gets a new voice from the same place.
    DropVoice();
    _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetTime(float seconds) {
    DropVoice();
    _time = std::clamp(seconds, 0.f, _clip.Length());
    _justSought = true;
}

void AudioSource::DropVoice() {
    _voice.reset();
    _hasAskedForVoice = false;
    _stalledFrames = 0;
}

void AudioSource::Advance(AudioDevice* device, Vec2 listener) {
    _justSought = false;
    if (!IsPlaying()) return;
    // Half a frame of tolerance keeps a rounding remainder from costing an extra frame: a delay of
    // three frames waits for three calls.
    if (_delay > Time::FRAME_TIME / 2) {
        _delay -= Time::FRAME_TIME;
        return;
    }
    // Asks once per start, even if the device gives no voice. While there is no device the flag
    // stays unset, so one that appears later is still asked.
    if (device && !std::exchange(_hasAskedForVoice, true)) {
        Guarded([&] { _voice = device->CreateVoice(_clip.File(), _time); });
    }
    if (_voice) {
        FollowVoice(listener);
    } else {
        FollowFrames();
    }
}

void AudioSource::FollowVoice(Vec2 listener) {
    const std::optional<double> heard = _voice->Update(SettingsFor(listener));
    if (!heard) return Stop();

    const double expected = _time + Time::FRAME_TIME;
    // With 1.00 expected, 1.05 heard moves the time only to 1.005, while 1.20 heard is too far off
    // and is taken as it is. A loop's return to the beginning is normally such a jump too.
    _time = std::abs(*heard - expected) > MOST_DRIFT ? *heard : std::lerp(expected, *heard, DRIFT_CORRECTION);
    _stalledFrames = std::exchange(_lastHeard, *heard) == *heard ? _stalledFrames + 1 : 0;
    // The request flag stays set, so no other voice is asked for and FollowFrames carries the clip
    // to its end.
    if (_stalledFrames > MOST_STALLED_FRAMES) _voice.reset();
}

void AudioSource::FollowFrames() {
    _time += Time::FRAME_TIME;
    if (_time < _clip.Length()) return;
    if (!loop) return Stop();
    // Keeps the overshoot, so loops don't drift: 2.01 in a clip of 2 seconds becomes 0.01.
    _time = std::fmod(_time, _clip.Length());
}

VoiceSettings AudioSource::SettingsFor(Vec2 listener) const {
    const Vec2 offset = Object()->Position() - listener;
    // The floor prevents a division by zero when both distances are equal.
    const float range = std::max(maxDistance - minDistance, 0.001f);
    const float nearness = 1 - Clamp01((Length(offset) - minDistance) / range);
    // With distances 1 and 500, a source 250.5 away has a nearness of 0.5. At full volume that
    // gives a gain of 0.5 for a spatialBlend of 1, and 0.75 for a blend of 0.5.
    return {.gain = mute ? 0 : Clamp01(volume) * Lerp(1.f, nearness, spatialBlend),
            .pan = std::clamp(offset.x / (minDistance + range), -WIDEST_PAN, WIDEST_PAN) * spatialBlend,
            .loop = loop};
}

}  // namespace engine
