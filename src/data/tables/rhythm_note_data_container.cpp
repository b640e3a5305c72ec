/*
 * Finds a song's clip and volume through its key in the sound table, looked up anew at each call;
 * a missing row gives an empty clip and volume 0.
 */
#include "data/tables/rhythm_note_data_container.h"

#include "services/sound/sound_manager.h"

namespace Tuvani::Velvetpaw {

AudioClip RhythmNoteContainer::GetAudioClip() const {
    const auto row = SoundManager::Instance()->GetSoundSourceByKey(audioClipKey);
    return row && row->HasClip() ? row->clips.front() : AudioClip();
}

float RhythmNoteContainer::GetSourceObjectVolume() const {
    const auto row = SoundManager::Instance()->GetSoundSourceByKey(audioClipKey);
    return row ? row->volume : 0;
}

}  // namespace Tuvani::Velvetpaw
