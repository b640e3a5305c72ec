/*
 * Reads a song's chart from JSON and gives nothing back if a single note falls outside the
 * playable ranges.
 */
#include "minigames/rhythm/rhythm_note_data.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/resources.h"
#include "foundation/json/json_map.h"

namespace Tuvani::Velvetpaw {

BOOST_DESCRIBE_STRUCT(NoteData, (), (time, length, line))
BOOST_DESCRIBE_STRUCT(RhythmNoteData, (), (title, speed, noteList))

namespace {

// The length's two comparisons are false for NaN, so they need no isfinite, and they keep
// ItemCount's cast within an int.
bool IsPlayable(const NoteData& note) {
    return std::isfinite(note.time) && note.line >= 0 && note.line < NoteData::LANES && note.length >= 0 &&
           note.length <= NoteData::MOST_ITEMS * NoteData::TICKS_PER_ITEM;
}

}  // namespace

std::optional<RhythmNoteData> RhythmNoteData::Parse(std::string_view json) {
    const auto chart = Zelva::JsonMap::TryFromText<RhythmNoteData>(json);
    return chart && std::ranges::all_of(chart->noteList, IsPlayable) ? chart : std::nullopt;
}

std::optional<RhythmNoteData> RhythmNoteData::Load(std::string_view asset) {
    return Parse(engine::Resources::Text(asset).value_or(""));
}

void RhythmNoteData::Init(float bpm) {
    // A length of 240 at 90 bpm becomes 180; a second call would scale that again.
    for (NoteData& note : noteList) note.length = note.length / NoteData::TICKS_PER_ITEM * bpm;
}

}  // namespace Tuvani::Velvetpaw
