#pragma once

#include <string>
#include <vector>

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

        std::string title;         ///< a key of the string table
        std::string audioClipKey;  ///< a key of the scene's sound table
        int audioClipIndex = 0;    ///< the song's number in the names of its cues
        std::string note;          ///< the text asset that holds its chart
        std::string albumjacket;   ///< its cover picture
        float previewStartTime = 0;
        float previewEndTime = 0;
        int difficulty = 0;  ///< 1 easy to 3 hard
    };

    void Describe(Fields& fields) { fields("RhythmNoteContainers", RhythmNoteContainers); }

    std::vector<RhythmNoteContainer> RhythmNoteContainers;
};

}  // namespace Tuvani::Velvetpaw
