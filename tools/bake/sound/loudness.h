#pragma once

#include "bake/sound/signal.h"

namespace bake::sound {

/// How loud each kind of sound is baked, in decibels below full scale. Speech stands above everything.
inline constexpr float kSpeechLoudness = -14;
inline constexpr float kEffectLoudness = -19;
inline constexpr float kAmbienceLoudness = -29;
inline constexpr float kMusicLoudness = -25;

/// No sample goes above this, which leaves room for the encoder's overshoot.
inline constexpr float kCeiling = 0.8f;

/// The level, in decibels, of the sounding part: pauses, tails and rumble do not count.
float Loudness(const Channels& channels);

/// Brings a sound to a loudness, holding its peaks under `kCeiling`. Throws when it is silent.
void SetLoudness(Channels& channels, float decibels);

}  // namespace bake::sound
