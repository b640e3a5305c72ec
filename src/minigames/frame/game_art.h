#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

/// The pictures of the game in play, whose names all follow one pattern.
namespace Tuvani::Velvetpaw::GameArt {

/// The present theme: "candy", "sea" and so on.
const std::string& ThemaName();
/// "<game>_<name>" of the game's own atlas: "game<Game>Atlas".
Picture Named(std::string_view name);
/// "<game>_<theme>_<part>" of the same.
Picture Themed(std::string_view part);
/// The same, or none without a word when the atlas lacks it.
Picture FindThemed(std::string_view part);
/// The same name, for one of the large pictures that are kept in "Image/Game/<Game>".
Picture ThemedImage(std::string_view part);
/// A picture of the atlas that all games share.
Picture Common(std::string_view name);
Picture GiftBox(int giftBoxIndex);

}  // namespace Tuvani::Velvetpaw::GameArt
