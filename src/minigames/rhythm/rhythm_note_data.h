#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tuvani::Velvetpaw {

/// One plate of food in a song.
struct NoteData {
    static constexpr int TICKS_PER_ITEM = 120;
    static constexpr int LANES = 3;
    static constexpr int MOST_ITEMS = 1000;

    int ItemCount() const { return static_cast<int>(length) / TICKS_PER_ITEM; }

    float time = 0;    ///< milliseconds into the song at which its first piece reaches the mouth
    float length = 0;  ///< ticks
    int line = 0;      ///< the lane, from the left
};

/// The chart of a song.
struct RhythmNoteData {
    /// Nothing for a text that is no chart, or that names a lane which does not exist or an impossible length.
    static std::optional<RhythmNoteData> Parse(std::string_view json);
    /// The same for a text asset, which may be missing.
    static std::optional<RhythmNoteData> Load(std::string_view asset);

    /// Rescales the notes' lengths to another tempo.
    void Init(float bpm);

    std::string title;
    float speed = 0;
    std::vector<NoteData> noteList;  ///< in the order of their arrival
};

}  // namespace Tuvani::Velvetpaw
