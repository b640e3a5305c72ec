#pragma once

#include "bake/sound/generators.h"

namespace bake::sound {

/// A small throat: harmonics on a gliding pitch, coloured by a mouth that moves through vowels, with some breath.
Signal KittenVoice(const Recipe& recipe, const Manner& manner);

}  // namespace bake::sound
