/*
 * Creates, tracks and removes the sounds of four channels. The public play calls fill a Request,
 * and PlaySound takes it through the row, a random clip, the overlap limit, the new object and the
 * play conditions. The scene tree is the only list of live sounds: being a child of a channel's
 * root is what makes a sound live, and lookups, limits, stops and pauses all read it. Update
 * removes the sounds that have ended and runs their callbacks. A table must be installed with
 * InitSoundSourceData before anything can play.
 */
#include "services/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/trace.h"

namespace Zelva {
namespace {

constexpr std::string_view SOUND_ROOT_TYPE_NAME_FORMAT = "===[{0}]({1})==========================================";
// ChangeVolume pairs this list with its arguments by position, so the order of the two must stay
// the same.
constexpr std::array CHANNELS{ESoundType::Bgm, ESoundType::Narration, ESoundType::Effect, ESoundType::UI};
// Indexed by the value of ESoundType, so the labels must follow the order of that enum.
constexpr std::array CHANNEL_LABELS{"BGM", "NARRATION", "EFFECT", "UI"};

/// The object lingers until the end of the frame, so it leaves its channel now: the key may be played again at once.
void StopSound(Ref<SourceObject> sound) {
    // Being inactive marks the sound as stopped. HasEndedByItself relies on this to pass over a
    // sound that was stopped while ReapEndedSounds still has it in its list.
    sound->Object()->SetActive(false);
    sound->Object()->SetParent({});
    Destroy(sound->Object());
}

// A looping sound never counts as ended, and neither does a paused one, whose source may be silent
// without being finished.
bool HasEndedByItself(Ref<SourceObject> sound) {
    const bool wasStopped = !sound->Object()->IsActive();
    return !wasStopped && !sound->audioSource->IsPlaying() && !sound->audioSource->loop &&
           sound->sourceData.eState != EAudioState::Pause;
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Awake() {
    PersistentSingleton::Awake();
    // Only the accepted instance builds the extension and the channel roots.
    if (!IsInstance()) return;
    _extension = SceneObject::Create("Extension", Object())->AddComponent<Extension>();
    for (Channel& channel : _channels) channel.root = SceneObject::Create({}, Object());
    NameRoots();
}

void SoundManager::Update() {
    NameRoots();
    ReapEndedSounds();
}

void SoundManager::NameRoots() {
    for (ESoundType type : CHANNELS) {
        const Ref<SceneObject> root = ChannelOf(type).root;
        root->SetName(fmt::format(SOUND_ROOT_TYPE_NAME_FORMAT, ToString(type), root->ChildCount()));
    }
}

void SoundManager::ReapEndedSounds() {
    // The list is gathered before any callback runs, so a callback may start or stop sounds
    // without disturbing this loop.
    for (const Ref<SourceObject>& sound : Object()->GetComponentsInChildren<SourceObject>()) {
        if (!HasEndedByItself(sound)) continue;
        // The callback runs while the sound is still in its channel; the sound leaves right after
        // it.
        sound->OnEndCallback();
        StopSound(sound);
    }
}

void SoundManager::InitSoundSourceData(SoundSourceData soundSourceData) {
    _soundSourceData = std::move(soundSourceData);
    _soundSourceData->Init();
}

SoundSourceData::Row SoundManager::GetSoundSourceByKey(std::string_view key) {
    return _soundSourceData ? Util::GetSoundSourceNull(*_soundSourceData, key) : nullptr;
}

// Music is started as a loop, so ReapEndedSounds passes over it for as long as its source keeps
// looping.
SourceData SoundManager::PlayBGMByKey(std::string_view soundKey, float delay, Action endCallback) {
    return PlaySound({ESoundType::Bgm, soundKey, BgmVolume, delay, endCallback, true});
}

SourceData SoundManager::PlayNarrationByKey(std::string_view soundKey, int allowOverlapCount, float delay,
                                            Action endCallback) {
    return PlaySound({ESoundType::Narration, soundKey, NarrationVolume, delay, endCallback, false, allowOverlapCount});
}

SourceData SoundManager::PlayEffectByKey(std::string_view soundKey, int allowOverlapCount, bool loop, float delay,
                                         Action endCallback) {
    return PlaySound({ESoundType::Effect, soundKey, EffectVolume, delay, endCallback, loop, allowOverlapCount});
}

SourceData SoundManager::PlayUIByKey(std::string_view soundKey, float delay, Action endCallback) {
    return PlaySound({ESoundType::UI, soundKey, UIVolume, delay, endCallback});
}

SourceData SoundManager::PlaySound(const Request& request) {
    const auto row = RequireRow(request.key);
    // A row without clips must be turned away before one is picked at random. This and a full
    // channel both give an empty SourceData, which callers read as "did not start".
    if (!row || !row->HasClip()) return {};
    const AudioClip clip = Util::SelectRandom(row->clips);
    if (!HasRoomFor(request)) return {};

    const Ref<SourceObject> sound = CreateSound(request, clip);
    AudioSource& source = *sound->audioSource;
    source.SetClip(clip);
    source.loop = request.loop;
    // A new sound takes over the channel's mute flag, because SetMuted itself reaches only the
    // sounds that are live at that moment.
    source.mute = ChannelOf(request.type).isMuted;
    // With a channel volume of 0.5 and a row volume of 0.8 the sound plays at 0.4.
    source.volume = request.channelVolume * row->volume;
    if (!ConditionsHold()) {
        Log::Info("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다.");
        // The sound still runs, only silently, so its length and its end callback stay as usual.
        source.volume = 0;
    }
    source.Play(request.delay);
    Trace::Add(Trace::Kind::Sound, row->key);
    return sound->sourceData;
}

SoundSourceData::Row SoundManager::RequireRow(std::string_view key) {
    // Without a table the lookup below gives null too, so both errors are logged and the play is
    // given up.
    if (!_soundSourceData) Log::Error("_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요.");
    auto row = GetSoundSourceByKey(key);
    if (!row) {
        Log::Error("SoundSource is null. 사운드를 찾을 수 없습니다. : {}", key);
        Log::Info("길이가 0인 SourceData를 반환합니다.");
    }
    return row;
}

// With a limit of 2, a second sound of the key may start while one is live, and a third is
// refused. Paused sounds count as well. A limit of 0 logs an error and refuses every play, since
// no count is below 0.
bool SoundManager::HasRoomFor(const Request& request) const {
    const int limit = request.allowOverlapCount;
    if (limit < 0) return true;
    if (limit == 0) Log::Error("allowOverlapPlay : Please enter a value other than zero : {0}", limit);
    // The view points into the sound's own data, not into the reference passed by value, so it
    // stays valid after the lambda returns.
    const auto keyOf = [](Ref<SourceObject> sound) { return std::string_view(sound->sourceData.key); };
    return std::ranges::count(Sounds(request.type), request.key, keyOf) < limit;
}

Ref<SourceObject> SoundManager::CreateSound(const Request& request, const AudioClip& clip) {
    const Ref<SceneObject> root = ChannelOf(request.type).root;
    const char* label = CHANNEL_LABELS[static_cast<size_t>(request.type)];
    const auto object =
        SceneObject::Create(fmt::format("[{0}] {1} : {2}", label, root->ChildCount(), request.key), root);
    const auto sound = object->AddComponent<SourceObject>();
    sound->audioSource = object->AddComponent<AudioSource>();
    sound->sourceData = {
        std::string(request.key), request.type, EAudioState::Playing, clip.Length(), clip.Name(), request.delay};
    sound->OnEndCallback = request.endCallback;
    return sound;
}

// Ids count up and are not given out again after a removal, so an old id cannot remove a newer
// condition.
SoundManager::ConditionId SoundManager::AddPlayCustomCondition(Owner owner, std::function<bool()> condition) {
    _playableConditionFunc[_nextConditionId] = {owner, std::move(condition)};
    return _nextConditionId++;
}

bool SoundManager::ConditionsHold() const {
    const auto conditions = _playableConditionFunc;  // one may remove itself when asked
    // The owner is checked first, so a condition is not called once its owner is gone. Without
    // conditions the answer is true.
    return std::ranges::all_of(conditions,
                               [](const auto& entry) { return !entry.second.owner || entry.second.holds(); });
}

std::vector<Ref<SourceObject>> SoundManager::Sounds(ESoundType type) const {
    return ChannelOf(type).root->GetComponentsInChildren<SourceObject>();
}

Ref<SourceObject> SoundManager::GetSoundByKey(ESoundType type, std::string_view soundKey) const {
    for (const Ref<SourceObject>& sound : Sounds(type)) {
        if (sound->sourceData.key == soundKey) return sound;
    }
    return {};
}

// The loop ends because StopSound takes the sound out of its channel at once, so the next lookup
// finds the next one or none.
void SoundManager::StopSoundByKey(ESoundType type, std::string_view soundKey) {
    while (const Ref<SourceObject> sound = GetSoundByKey(type, soundKey)) StopSound(sound);
}

void SoundManager::StopChannel(ESoundType type) {
    for (const Ref<SourceObject>& sound : Sounds(type)) StopSound(sound);
}

void SoundManager::SetState(ESoundType type, EAudioState state) {
    for (const Ref<SourceObject>& sound : Sounds(type)) {
        // The state is kept beside the source because HasEndedByItself needs it to tell a pause
        // from an end. Sounds started after a pause are not paused.
        sound->sourceData.eState = state;
        if (state == EAudioState::Pause) {
            sound->audioSource->Pause();
        } else {
            sound->audioSource->UnPause();
        }
    }
}

void SoundManager::SetMuted(ESoundType type, bool muted) {
    ChannelOf(type).isMuted = muted;
    for (const Ref<SourceObject>& sound : Sounds(type)) sound->audioSource->mute = muted;
}

void SoundManager::StopAll() {
    for (ESoundType type : CHANNELS) StopChannel(type);
}

void SoundManager::PauseAll() {
    for (ESoundType type : CHANNELS) SetState(type, EAudioState::Pause);
}

void SoundManager::ResumeAll() {
    for (ESoundType type : CHANNELS) SetState(type, EAudioState::Playing);
}

void SoundManager::MuteOnAll() {
    for (ESoundType type : CHANNELS) SetMuted(type, true);
}

void SoundManager::MuteOffAll() {
    for (ESoundType type : CHANNELS) SetMuted(type, false);
}

void SoundManager::SetDefaultVolume(OptionalVolume bgmVolume, OptionalVolume narrVolume, OptionalVolume effectVolume,
                                    OptionalVolume uiVolume) {
    // An omitted volume keeps its present value, while 0 is a real volume and silences the
    // channel's later sounds.
    BgmVolume = bgmVolume.value_or(BgmVolume);
    NarrationVolume = narrVolume.value_or(NarrationVolume);
    EffectVolume = effectVolume.value_or(EffectVolume);
    UIVolume = uiVolume.value_or(UIVolume);
}

void SoundManager::ChangeVolume(OptionalVolume targetBgmVolume, OptionalVolume targetNarrVolume,
                                OptionalVolume targetEffectVolume, OptionalVolume targetUIVolume) {
    const std::array targets{targetBgmVolume, targetNarrVolume, targetEffectVolume, targetUIVolume};
    for (size_t i = 0; i < CHANNELS.size(); ++i) {
        if (!targets[i]) continue;
        // This replaces the product that PlaySound worked out: a sound at 0.4 given a target of
        // 0.5 plays at 0.5. The channel's default volume is left as it was.
        for (const Ref<SourceObject>& sound : Sounds(CHANNELS[i])) sound->audioSource->volume = *targets[i];
    }
}

Task SoundManager::CStopStateDelayForEditor(SoundSourceData::Row src) {
    // `src` is used without a check after the wait, so it must not be null.
    co_await Seconds(1);
    src->playing = false;
}

}  // namespace Zelva
