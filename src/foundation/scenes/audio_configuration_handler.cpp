/*
 * Restarts the last listed background track a few frames after the audio device changes, and does
 * nothing when no track is listed.
 */
#include "foundation/scenes/audio_configuration_handler.h"

#include "engine/audio/audio.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

constexpr int FRAMES_FOR_THE_DEVICE_TO_SETTLE = 5;

}  // namespace

void AudioConfigurationHandler::OnEnable() {
    _notice = Audio::OnDeviceChanged().Add(this, &AudioConfigurationHandler::RestartMusic);
}

void AudioConfigurationHandler::RestartMusic() {
    const auto music = SoundManager::Instance()->Sounds(ESoundType::Bgm);
    if (music.empty()) return;
    // Copied before the sounds are stopped, because the delayed call needs the key when the source
    // may already be gone.
    const std::string key = music.back()->sourceData.key;
    SoundManager::Instance()->StopAllBgm();
    Stream::AfterFrames(this, FRAMES_FOR_THE_DEVICE_TO_SETTLE, [key] { Extension::Play(key); }, Moment::EndOfFrame);
}

}  // namespace Zelva
