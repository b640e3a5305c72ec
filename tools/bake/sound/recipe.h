#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/signal.h"

namespace bake::sound {

/// A sound effect as written on one line, parsed, with every name of another recipe replaced by that recipe.
struct Recipe {
    enum class Kind { Generator, Layers, Sequence };

    Kind kind = Kind::Generator;
    std::string generator;
    std::vector<std::string> arguments;
    std::vector<Recipe> parts;
    std::map<std::string, std::string, std::less<>> options;

    bool Has(std::string_view option) const { return options.contains(option); }
    float Number(std::string_view option, float fallback) const;
    std::string Word(std::string_view option, std::string_view fallback) const;
    /// An option of the form "0/1/0.5".
    Contour Curve(std::string_view option, Contour fallback) const;

    /// Equal for recipes that sound the same.
    std::string Text() const;
};

/// Gives the line that a name stands for, if any.
using RecipeLookup = std::function<std::optional<std::string>(const std::string& name)>;

/// Throws on bad syntax, an unknown name or option, and a recipe that contains itself.
Recipe ParseRecipe(std::string_view line, const RecipeLookup& lookup);

float ParseNumber(std::string_view text);
/// The MIDI number of a note such as "C5", "F#4" or "Bb3".
int ParseNote(std::string_view text);
/// Hertz, given as a number or as a note.
float ParseFrequency(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace bake::sound
