/*
 * Thins one voice of a score into plates and writes them as a JSON chart. The first pass picks
 * plates in order of time and relies on the notes being sorted by start. Lanes need a second pass,
 * because they depend on how a plate's pitch ranks among all chosen plates.
 */
#include "bake/sound/rhythm_chart.h"

#include <nlohmann/json.hpp>

namespace bake::sound {
namespace {

constexpr int TICKS_PER_ITEM = 120;
constexpr int MOST_ITEMS = 6;
/// The song is won a little before it ends.
constexpr double QUIET_END_SECONDS = 1.5;
constexpr double SLACK = 0.005;

struct Plate {
    double time;
    int items, key;
};

// A note of 0.8 s at 0.12 s per item gives 0.8 / 2 / 0.12 = 3.3, so 3 items: the plate fills about
// half the note.
int ItemCount(const Score::Note& note, const ChartRules& rules) {
    if (note.length + SLACK < rules.longNote) return 1;
    return std::clamp(static_cast<int>(note.length / 2 / rules.itemSeconds), 2, MOST_ITEMS);
}

std::vector<Plate> ChoosePlates(const Score& score, const ChartRules& rules) {
    std::vector<Plate> plates;
    double earliest = rules.from;
    for (const Score::Note& note : score.notes) {
        if (note.voice != rules.voice || note.start + SLACK < earliest) continue;
        const int items = ItemCount(note, rules);
        const double end = note.start + (items - 1) * rules.itemSeconds;
        if (end > score.seconds - QUIET_END_SECONDS) break;
        plates.push_back({note.start, items, note.key});
        // The gap counts from the plate's last item, not from the end of the note.
        earliest = end + std::max(rules.gap, rules.itemSeconds);
    }
    if (plates.empty()) throw std::runtime_error(fmt::format("voice {} has no notes for the chart", rules.voice));
    return plates;
}

/// The lane whose third of the song's pitches holds this plate's.
int LaneByPitch(const Plate& plate, const std::vector<Plate>& plates) {
    const auto lower = std::ranges::count_if(plates, [&](const Plate& other) { return other.key < plate.key; });
    const auto same = std::ranges::count(plates, plate.key, &Plate::key);
    // Counting half of the equal pitches keeps the result below 3 and puts a song on a single
    // pitch in the middle: 3 * 0.5 = 1.5, lane 1.
    return static_cast<int>(3 * (lower + same / 2.0) / plates.size());
}

}  // namespace

std::string MakeChart(const Score& score, const ChartRules& rules) {
    const std::vector<Plate> plates = ChoosePlates(score, rules);
    nlohmann::ordered_json chart{{"title", rules.title}, {"speed", 1}};
    int lane = 1;
    for (const Plate& plate : plates) {
        lane = std::clamp(LaneByPitch(plate, plates), lane - 1, lane + 1);
        chart["noteList"].push_back(
            {{"time", std::lround(plate.time * 1000)}, {"length", plate.items * TICKS_PER_ITEM}, {"line", lane}});
    }
    return chart.dump();
}

}  // namespace bake::sound
