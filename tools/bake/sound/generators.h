#pragma once

#include <random>

#include "bake/sound/recipe.h"

namespace bake::sound {

/// How the enclosing recipes want a part played. Pitch and speed are independent, since all is synthesised.
struct Manner {
    float semitones = 0;
    float speed = 1;
    std::mt19937* random = nullptr;

    /// A time option of a recipe, at this speed.
    float Seconds(const Recipe& recipe, std::string_view option, float fallback) const {
        return recipe.Number(option, fallback) / speed;
    }
    float Between(float low, float high) const { return std::lerp(low, high, (*random)() / 4294967296.f); }
};

/// A word that makes sound from nothing: what all recipes come down to.
struct Generator {
    std::string_view name;
    Signal (*render)(const Recipe&, const Manner&);
    std::vector<std::string_view> options;
};

const Generator* FindGenerator(std::string_view name);

/// The frequency of a generator over its length: glides through its arguments, with its vibrato.
class PitchLine {
public:
    PitchLine(const Recipe& recipe, const Manner& manner, float seconds);
    float HertzAt(float progress) const;

private:
    Contour _octaves;
    Contour _vibratoDepth;  // semitones
    float _vibratoTurns;
};

/// Shapes a generator's loudness by its "env" option: a named shape, or levels such as "0/1/0.3/0".
void ApplyEnvelope(Signal& signal, const Recipe& recipe, std::string_view fallback);

}  // namespace bake::sound
