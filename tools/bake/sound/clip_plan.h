#pragma once

#include <optional>
#include <string>

#include "bake/frame/sources.h"
#include "bake/sound/recipe.h"
#include "bake/sound/rhythm_chart.h"

namespace bake::sound {

/// All that decides how one clip sounds. It has a recipe, a sentence or a tune.
struct ClipPlan {
    std::string name;
    Location where;

    std::optional<Recipe> recipe;
    std::string sentence;
    const Source* tune = nullptr;

    float semitones = 0;
    float speed = 1;
    float loudness = 0;
    /// Its end runs into its start.
    bool seamless = false;
    /// A recipe's exact length in seconds; 0 leaves it to the recipe.
    float length = 0;
    std::optional<std::pair<int, int>> bars;
    std::optional<ChartRules> chart;

    /// Equal for plans that give the same samples.
    std::string SoundKey() const;
};

Channels RenderClip(const ClipPlan& plan);
/// The notes of a plan that has a tune, cut and timed as they sound.
Score ScoreOf(const ClipPlan& plan);

}  // namespace bake::sound
