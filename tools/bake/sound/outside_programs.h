#pragma once

#include <string_view>

#include "bake/frame/sources.h"
#include "bake/sound/score.h"
#include "bake/sound/signal.h"

namespace bake::sound {

/// A tune in ABC notation, through abc2midi. Throws an Error with the line of a mistake or of a bar of wrong length.
Score ReadTune(const Source& abc);

/// A sentence in the narrator's voice, through Festival. Pitch and speed are relative to her usual ones.
Signal Speak(std::string_view sentence, float semitones, float speed);

}  // namespace bake::sound
