#pragma once

#include "bake/sound/recipe.h"

namespace bake::sound {

/// Whether any part of a recipe may carry this option.
bool IsModifier(std::string_view option);

/// The same recipe always gives the same samples.
Signal RenderRecipe(const Recipe& recipe);

}  // namespace bake::sound
