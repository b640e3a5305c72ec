#pragma once

#include "bake/sound/signal.h"

namespace bake::sound {

/// How loud each kind of sound is baked, in decibels below full scale. Speech stands above everything.
inline constexpr float SPEECH_LOUDNESS = -14;
inline constexpr float EFFECT_LOUDNESS = -19;
inline constexpr float AMBIENCE_LOUDNESS = -29;
inline constexpr float MUSIC_LOUDNESS = -25;

/// No sample goes above this, which leaves room for the encoder's overshoot.
inline constexpr float CEILING = 0.8f;

/// The level, in decibels, of the sounding part: pauses, tails and rumble do not count.
float Loudness(const Channels& channels);

/// Brings a sound to a loudness, holding its peaks under `CEILING`. Throws when it is silent.
void SetLoudness(Channels& channels, float decibels);

}  // namespace bake::sound
