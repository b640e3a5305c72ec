#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip, in real time. Its state advances with or without a device, muted or not. Disabling it stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    const AudioClip& Clip() const { return _clip; }
    /// Also stops what it was playing.
    void SetClip(AudioClip clip);

    /// Starts where it was paused or where SetTime put it, and otherwise from the beginning. It counts as playing
    /// during the delay. Without a clip, or while disabled, nothing starts.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    /// Does nothing unless it is paused.
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return _state == State::Playing; }

    /// Seconds into the clip: with a device, what is being heard. It is 0 again once the clip has ended.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    /// 0: heard alike everywhere. 1: full within minDistance of the main camera, fading linearly to nothing at
    /// maxDistance.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(AudioDevice* device, Vec2 listener);
    void FollowVoice(Vec2 listener);
    void FollowFrames();
    void DropVoice();
    VoiceSettings SettingsFor(Vec2 listener) const;

    AudioClip _clip;
    State _state = State::Stopped;
    double _time = 0;
    float _delay = 0;
    bool _justSought = false;

    std::unique_ptr<AudioVoice> _voice;
    bool _hasAskedForVoice = false;
    double _lastHeard = 0;
    int _stalledFrames = 0;
};

}  // namespace engine
