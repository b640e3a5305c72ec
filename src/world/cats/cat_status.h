#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// What a grown cat is doing. Most members are also the names of its animations.
BOOST_DEFINE_ENUM_CLASS(CAT_STATUS, none, idle, walk, run, twinkle, tilt, hunt, tears, yawm, pee, thirsty, toy, jelly,
                        talk, dance, joy, fly, kiss, oncatch, offcatch, call)

}  // namespace Tuvani::Velvetpaw
