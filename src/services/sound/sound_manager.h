#pragma once

#include "foundation/singleton/singleton.h"
#include "services/sound/extension.h"
#include "services/sound/sound_source_data.h"

namespace Zelva {

/// The one sound service. It keeps each live sound as an object under the root of its channel, so that sounds can be
/// found, stopped, paused and muted by key or by channel. Game code mostly goes through Extension.
/// Its children are the extension and then the four roots, in the order of ESoundType.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    using OptionalVolume = std::optional<float>;
    using ConditionId = int;

    Ref<Extension> GetExtension() const { return _extension; }

    /// The table stays current until another is installed.
    void InitSoundSourceData(SoundSourceData soundSourceData);
    /// Null when the installed table lacks the key.
    SoundSourceData::Row GetSoundSourceByKey(std::string_view key);

    /// `allowOverlapCount` is how many sounds of the key may be live at once; negative for no limit.
    SourceData PlayBGMByKey(std::string_view soundKey, float delay = 0, Action endCallback = {});
    SourceData PlayNarrationByKey(std::string_view soundKey, int allowOverlapCount = -1, float delay = 0,
                                  Action endCallback = {});
    SourceData PlayEffectByKey(std::string_view soundKey, int allowOverlapCount = -1, bool loop = false,
                               float delay = 0, Action endCallback = {});
    SourceData PlayUIByKey(std::string_view soundKey, float delay = 0, Action endCallback = {});

    /// The live sounds of a channel, oldest first.
    std::vector<Ref<SourceObject>> Sounds(ESoundType type) const;
    /// The oldest live sound of the key, if any.
    Ref<SourceObject> GetSoundByKey(ESoundType type, std::string_view soundKey) const;
    Ref<SourceObject> GetBGMByKey(std::string_view key) const { return GetSoundByKey(ESoundType::Bgm, key); }
    Ref<SourceObject> GetNarrationByKey(std::string_view key) const {
        return GetSoundByKey(ESoundType::Narration, key);
    }
    Ref<SourceObject> GetEffectByKey(std::string_view key) const { return GetSoundByKey(ESoundType::Effect, key); }
    Ref<SourceObject> GetUIByKey(std::string_view key) const { return GetSoundByKey(ESoundType::UI, key); }

    /// Stopping never runs an end callback.
    void StopSoundByKey(ESoundType type, std::string_view soundKey);
    void StopBgmByKey(std::string_view key) { StopSoundByKey(ESoundType::Bgm, key); }
    void StopNarrByKey(std::string_view key) { StopSoundByKey(ESoundType::Narration, key); }
    void StopEffectByKey(std::string_view key) { StopSoundByKey(ESoundType::Effect, key); }
    void StopUIByKey(std::string_view key) { StopSoundByKey(ESoundType::UI, key); }

    void StopAll();
    void StopAllBgm() { StopChannel(ESoundType::Bgm); }
    void StopAllNarr() { StopChannel(ESoundType::Narration); }
    void StopAllEffect() { StopChannel(ESoundType::Effect); }
    void StopAllUI() { StopChannel(ESoundType::UI); }

    void PauseAll();
    void PauseAllBgm() { SetState(ESoundType::Bgm, EAudioState::Pause); }
    void PauseAllNarr() { SetState(ESoundType::Narration, EAudioState::Pause); }
    void PauseAllEffect() { SetState(ESoundType::Effect, EAudioState::Pause); }
    void PauseAllUI() { SetState(ESoundType::UI, EAudioState::Pause); }

    void ResumeAll();
    void ResumeAllBgm() { SetState(ESoundType::Bgm, EAudioState::Playing); }
    void ResumeAllNarr() { SetState(ESoundType::Narration, EAudioState::Playing); }
    void ResumeAllEffect() { SetState(ESoundType::Effect, EAudioState::Playing); }
    void ResumeAllUI() { SetState(ESoundType::UI, EAudioState::Playing); }

    /// Muting holds for the live sounds and for those started later.
    void MuteOnAll();
    void MuteOnAllBgm() { SetMuted(ESoundType::Bgm, true); }
    void MuteOnAllNarr() { SetMuted(ESoundType::Narration, true); }
    void MuteOnAllEffect() { SetMuted(ESoundType::Effect, true); }
    void MuteOnAllUI() { SetMuted(ESoundType::UI, true); }

    void MuteOffAll();
    void MuteOffAllBgm() { SetMuted(ESoundType::Bgm, false); }
    void MuteOffAllNarr() { SetMuted(ESoundType::Narration, false); }
    void MuteOffAllEffect() { SetMuted(ESoundType::Effect, false); }
    void MuteOffAllUI() { SetMuted(ESoundType::UI, false); }

    bool OnMuteBgm() const { return ChannelOf(ESoundType::Bgm).isMuted; }
    bool OnMuteNarration() const { return ChannelOf(ESoundType::Narration).isMuted; }
    bool OnMuteEffect() const { return ChannelOf(ESoundType::Effect).isMuted; }

    /// Sets the given channels' volumes for sounds started later.
    void SetDefaultVolume(OptionalVolume bgmVolume, OptionalVolume narrVolume = {}, OptionalVolume effectVolume = {},
                          OptionalVolume uiVolume = {});
    /// Sets the given channels' live sounds to exactly these volumes, whatever their rows say.
    void ChangeVolume(OptionalVolume targetBgmVolume, OptionalVolume targetNarrVolume = {},
                      OptionalVolume targetEffectVolume = {}, OptionalVolume targetUIVolume = {});

    /// A sound that starts while a condition is false runs at volume 0. A condition ends with its owner.
    ConditionId AddPlayCustomCondition(Owner owner, std::function<bool()> condition);
    void RemovePlayCustomCondition(ConditionId condition) { _playableConditionFunc.erase(condition); }

    /// Clears a row's preview flag after a second.
    Task CStopStateDelayForEditor(SoundSourceData::Row src);

    /// The channel volumes for sounds started later.
    float BgmVolume = 1;
    float NarrationVolume = 1;
    float EffectVolume = 1;
    float UIVolume = 1;

private:
    struct Channel {
        Ref<SceneObject> root;
        bool isMuted = false;
    };

    struct Request {
        ESoundType type;
        std::string_view key;
        float channelVolume;
        float delay;
        Action endCallback;
        bool loop = false;
        int allowOverlapCount = -1;
    };

    struct Condition {
        Owner owner;
        std::function<bool()> holds;
    };

    void Awake() override;
    void Update() override;

    const Channel& ChannelOf(ESoundType type) const { return _channels[static_cast<size_t>(type)]; }
    Channel& ChannelOf(ESoundType type) { return _channels[static_cast<size_t>(type)]; }
    void NameRoots();
    void ReapEndedSounds();

    SourceData PlaySound(const Request& request);
    SoundSourceData::Row RequireRow(std::string_view key);
    bool HasRoomFor(const Request& request) const;
    Ref<SourceObject> CreateSound(const Request& request, const AudioClip& clip);
    bool ConditionsHold() const;

    void StopChannel(ESoundType type);
    void SetState(ESoundType type, EAudioState state);
    void SetMuted(ESoundType type, bool muted);

    Ref<Extension> _extension;
    std::array<Channel, 4> _channels;
    std::optional<SoundSourceData> _soundSourceData;
    std::map<ConditionId, Condition> _playableConditionFunc;
    ConditionId _nextConditionId = 0;
};

}  // namespace Zelva
