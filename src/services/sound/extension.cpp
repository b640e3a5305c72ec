/*
 * Turns a key into the right call on the SoundManager by reading the type, delay, overlap limit
 * and looping from the key's row. Rows with an interval loop take another path: a task on the one
 * Extension component plays the effect again and again, and `_loopEffectDict` holds its
 * subscription by key. Play and Stop both choose between these two paths, so a change to one
 * usually needs the same change in the other.
 */
#include "services/sound/extension.h"

#include "engine/audio/audio_source.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

SoundManager& Manager() { return *SoundManager::Instance(); }

SoundSourceData::Row RequireRow(std::string_view key) {
    auto row = Manager().GetSoundSourceByKey(key);
    if (!row) Log::Error("사운드 소스를 찾을 수 없습니다. {}", key);
    return row;
}

Ref<SourceObject> FirstLiveSound(std::string_view key) {
    const auto row = Manager().GetSoundSourceByKey(key);
    return row ? Manager().GetSoundByKey(row->type, key) : nullptr;
}

}  // namespace

SourceData Extension::Play(std::string_view key, Action onEnded) {
    const auto row = RequireRow(key);
    if (!row) return {};
    if (row->IsIntervalLoop()) {
        PlayEffectLoopWithInterval(key, row->delay, row->interval);
        return {.length = SourceData::ENDLESS};
    }
    switch (row->type) {
        case ESoundType::Bgm:
            // This check must come before StopAllBgm, or asking for the music that is already
            // playing would cut it and start it over.
            if (IsPlaying(key)) return {};
            Manager().StopAllBgm();
            return Manager().PlayBGMByKey(key, row->delay, onEnded);
        case ESoundType::Narration: return Manager().PlayNarrationByKey(key, row->overlap, row->delay, onEnded);
        case ESoundType::Effect: return Manager().PlayEffectByKey(key, row->overlap, row->loop, row->delay, onEnded);
        case ESoundType::UI: return Manager().PlayUIByKey(key, row->delay, onEnded);
    }
    return {};
}

SourceData Extension::PlayThen(std::string_view key, Action next) {
    SourceData started = Play(key, next);
    if (!started) {
        // Play has static callers, so the task that waits for the next frame runs on the manager's
        // Extension.
        const Ref<Extension> self = Manager().GetExtension();
        self->Run(self->CallNextFrame(next));
    }
    return started;
}

Task Extension::CallNextFrame(Action action) {
    co_await NextFrame();
    action();
}

Task Extension::PlayAndWait(std::string key) {
    const SourceData started = Play(key);
    if (started.length <= 0) co_return;
    // Sounds lists the oldest first, so the last one is the sound that Play has just added.
    const Ref<SourceObject> sound = Manager().Sounds(started.eType).back();
    // The reference turns null once the sound's object is destroyed, which covers both a natural
    // end and a stop.
    co_await Until([sound] { return !sound; });
}

SourceData Extension::Play3D(std::string_view key, Vec2 position, float min, float max, float spatialblend,
                             float dopplerLevel, Action onEnded) {
    SourceData started = Play(key, onEnded);
    if (const Ref<SourceObject> sound = FirstLiveSound(key)) {
        sound->Object()->SetPosition(position);
        sound->audioSource->spatialBlend = spatialblend;
        sound->audioSource->minDistance = min;
        sound->audioSource->maxDistance = max;
    }
    return started;
}

void Extension::Stop(std::string_view key) {
    const auto row = RequireRow(key);
    if (!row) return;
    if (row->IsIntervalLoop()) {
        StopEffectLoopWithInterval({row->key});
    } else {
        Manager().StopSoundByKey(row->type, key);
    }
}

bool Extension::IsPlaying(std::string_view key) { return static_cast<bool>(FirstLiveSound(key)); }

void Extension::PlayEffectLoopWithInterval(std::string_view key, float delay, float interval) {
    const Ref<Extension> self = Manager().GetExtension();
    // A new key gets an empty subscription here. A loop that is still running is kept, and the new
    // delay and interval are then ignored.
    Subscription& loop = self->_loopEffectDict[std::string(key)];
    if (!loop) loop = self->Run(self->RepeatEffect(std::string(key), delay, interval));
}

Task Extension::RepeatEffect(std::string key, float delay, float interval) {
    co_await Seconds(delay);
    while (true) co_await Seconds(Manager().PlayEffectByKey(key).length + interval);
}

void Extension::StopEffectLoopWithInterval(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (const auto loop = Manager().GetExtension()->_loopEffectDict.extract(key)) loop.mapped().Dispose();
    }
}

void Extension::StopAllEffectLoopWithInterval() {
    // The map is emptied before the first loop is disposed of, so nothing that follows from
    // disposing can disturb the iteration.
    for (auto& [key, loop] : std::exchange(Manager().GetExtension()->_loopEffectDict, {})) loop.Dispose();
}

}  // namespace Zelva
