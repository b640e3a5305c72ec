#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The rhythm game's song list.
struct RhythmNoteDataContainer {
    /// One song.
    struct RhythmNoteContainer {
        void Describe(Fields& fields) {
            fields("title", title)("audioClipKey", audioClipKey)("audioClipIndex", audioClipIndex)("note", note);
            fields("albumjacket", albumjacket)("difficulty", difficulty);
            fields("previewStartTime", previewStartTime)("previewEndTime", previewEndTime);
        }

        /// The first clip of its row in the scene's sound table; empty when there is none.
        AudioClip GetAudioClip() const;
        float GetSourceObjectVolume() const;

        std::string title;         ///< a key of the string table
        std::string audioClipKey;  ///< a key of the scene's sound table
        int audioClipIndex = 0;    ///< the song's number in the names of its cues
        std::string note;          ///< the text asset that holds its chart
        Picture albumjacket;       ///< its cover picture
        float previewStartTime = 0;
        float previewEndTime = 0;
        int difficulty = 0;  ///< 1 easy to 3 hard
    };

    void Describe(Fields& fields) { fields("RhythmNoteContainers", RhythmNoteContainers); }

    std::vector<RhythmNoteContainer> RhythmNoteContainers;
};

using RhythmNoteContainer = RhythmNoteDataContainer::RhythmNoteContainer;

}  // namespace Tuvani::Velvetpaw
