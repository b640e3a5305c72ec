#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/library.h"

namespace Zelva {

/// The channel that a sound plays on.
enum class ESoundType { Bgm, Narration, Effect, UI };
BOOST_DESCRIBE_ENUM(ESoundType, Bgm, Narration, Effect, UI)

/// One row of a sound table: how a key is played.
struct SoundSource {
    void Describe(Fields& fields);
    bool HasClip() const { return !clips.empty(); }
    /// The clip, then a pause, then the clip again.
    bool IsIntervalLoop() const { return type == ESoundType::Effect && loop && interval > 0; }

    std::string category1;
    std::string category2;
    ESoundType type = ESoundType::Effect;
    bool localize = false;  // the clips come from the language pack
    std::string fileName;   // a clip's name, or a numbered range such as "mew_01~05"
    std::string ext;
    float delay = 0;
    bool loop = false;
    float interval = 0;
    float volume = 1;
    int overlap = -1;  // how many may sound at once; negative for no limit
    std::string key;
    std::vector<AudioClip> clips;  // each play picks one
    int idx = 0;                   // the row's place in the spreadsheet
    bool playing = false;          // being previewed in the table editor
};

/// The clip names that a file name stands for: itself, or "mew_08", "mew_09" and "mew_10" for "mew_8~10".
/// A range whose ends are not numbers from 0 to 999 stands for none.
std::vector<std::string> ClipNamesOf(std::string_view fileName);

}  // namespace Zelva
