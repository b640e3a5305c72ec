#pragma once

#include <string>
#include <string_view>

#include "engine/core/enums.h"
#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// What can be put on the studio's stage: a background, cats, big and small stickers, and full-screen effects.
BOOST_DEFINE_ENUM_CLASS(StudioType, back, cat, big, small, particle)

/// The studio's fixed stock, and the names of its assets.
namespace StudioDB {

int Count(StudioType type);
Picture GetSprite(std::string_view name);
std::string StickerSkeleton(StudioType type, int index);
const char* PlacingSound(StudioType type, int index);

}  // namespace StudioDB
}  // namespace Tuvani::Velvetpaw
