#pragma once

#include <string>

#include "bake/sound/score.h"

namespace bake::sound {

/// How a song's notes are thinned into falling food. Times are in seconds.
struct ChartRules {
    std::string title;
    /// The voice that the food follows, counted from 1.
    int voice = 1;
    /// Nothing arrives earlier: the first plate needs time to fall.
    double from = 3;
    /// The least time from the end of one plate to the next.
    double gap = 0.5;
    /// A note at least this long becomes a long plate.
    double longNote = 0.8;
    /// The time that one piece of food on a long plate takes to pass the catcher.
    double itemSeconds = 0.12;
};

/// The rhythm game's chart as JSON. Every plate falls on a note of the voice; low notes go left and high notes right,
/// but never more than one lane from the plate before.
std::string MakeChart(const Score& score, const ChartRules& rules);

}  // namespace bake::sound
