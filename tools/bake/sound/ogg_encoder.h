#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace bake::sound {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many samples.
std::string EncodeOgg(const Channels& channels);

}  // namespace bake::sound
