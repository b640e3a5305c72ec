#pragma once

#include <string_view>

namespace bake::sound {

inline constexpr int DRUM_CHANNEL = 9;

/// The program of an instrument given by name or by its General MIDI number (0 to 127). Throws when unknown.
int InstrumentProgram(std::string_view name);
/// The key of a drum given by name or by its General MIDI number. Throws when unknown.
int DrumKey(std::string_view name);

}  // namespace bake::sound
