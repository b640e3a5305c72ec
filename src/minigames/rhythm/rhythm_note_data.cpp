#include "minigames/rhythm/rhythm_note_data.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace Tuvani::Velvetpaw {

std::optional<RhythmNoteData> RhythmNoteData::Parse(std::string_view json) try {
    const auto root = nlohmann::json::parse(json);
    RhythmNoteData chart{.title = root.value("title", ""), .speed = root.value("speed", 0.0f)};
    for (const auto& entry : root.value("noteList", nlohmann::json::array())) {
        const NoteData note{entry.value("time", 0.0f), entry.value("length", 0.0f), entry.value("line", 0)};
        if (note.line < 0 || note.line >= NoteData::LANES) return std::nullopt;
        if (note.length < 0 || note.length > NoteData::MOST_ITEMS * NoteData::TICKS_PER_ITEM) return std::nullopt;
        chart.noteList.push_back(note);
    }
    return chart;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

std::optional<RhythmNoteData> RhythmNoteData::Load(std::string_view asset) {
    return Parse(engine::Resources::Text(asset).value_or(""));
}

void RhythmNoteData::Init(float bpm) {
    for (NoteData& note : noteList) note.length = note.length / NoteData::TICKS_PER_ITEM * bpm;
}

}  // namespace Tuvani::Velvetpaw
