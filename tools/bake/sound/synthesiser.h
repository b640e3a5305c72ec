#pragma once

#include "bake/sound/score.h"
#include "bake/sound/signal.h"

namespace bake::sound {

struct Performance {
    /// Shifts everything but the drums.
    float semitones = 0;
    /// Stereo with some reverberation, as music wants it; otherwise mono and dry.
    bool inRoom = false;
};

/// Plays a score on the General MIDI sound font. The result runs on past the score while the last notes ring out.
Channels Synthesise(const Score& score, const Performance& performance);

}  // namespace bake::sound
