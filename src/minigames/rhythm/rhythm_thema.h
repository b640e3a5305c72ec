#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

BOOST_DEFINE_ENUM_CLASS(RhythmGameThema, cake, icecream, tanghulu)

/// The rhythm game's pictures and its present theme.
namespace RhythmArt {

RhythmGameThema Thema();
Picture Named(std::string_view name);
/// The present theme's "back", "plate" or kind of food.
Picture Themed(std::string_view part);

}  // namespace RhythmArt

}  // namespace Tuvani::Velvetpaw
