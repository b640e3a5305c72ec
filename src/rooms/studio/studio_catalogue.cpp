/*
 * Answers questions about the studio's stock from fixed tables: how many entries a kind has, which
 * sound an entry makes, and what its assets are called. COUNTS and USUAL_SOUNDS are indexed by the
 * value of StudioType, so their order must follow the enum.
 */
#include "rooms/studio/studio_catalogue.h"

#include <array>

#include "foundation/effects/d_resource_control.h"

namespace Tuvani::Velvetpaw::StudioDB {
namespace {

/// By kind.
constexpr std::array COUNTS{6, 19, 15, 25, 5};
// A kind added to the enum needs an entry here and in COUNTS, or at throws.
constexpr std::array USUAL_SOUNDS{"studio_back", "studio_cat", "studio_furniture", "studio_denizen", "studio_effect"};

struct OwnSound {
    StudioType type;
    int index;
    const char* key;
};

using enum StudioType;
constexpr OwnSound OWN_SOUNDS[] = {
    {big, 3, "studio_airplane"},       {big, 4, "studio_ufo"},         {big, 9, "studio_whale"},
    {big, 11, "studio_jellyfish"},     {big, 12, "studio_unicorn"},    {big, 14, "studio_icecream_fairy"},
    {small, 0, "studio_squirrel"},     {small, 3, "studio_owl"},       {small, 5, "studio_jelly_cat"},
    {small, 6, "studio_space_rabbit"}, {small, 7, "studio_robot_cat"}, {small, 13, "studio_snail"},
    {small, 14, "studio_frog"},        {small, 16, "studio_fish"},     {small, 17, "studio_turtle"},
    {small, 18, "studio_crab"},        {small, 19, "studio_stingray"}, {small, 20, "studio_stool_cat"},
};

}  // namespace

int Count(StudioType type) { return COUNTS.at(static_cast<size_t>(type)); }

Picture GetSprite(std::string_view name) { return DResourceControl::GetAtlas("studioAtlas").GetSprite(name); }

std::string StickerSkeleton(StudioType type, int index) {
    return fmt::format("Spine/Studio/studio_item_{}_{}_SkeletonData", type, index);
}

// An entry's own sound wins over its kind's: big 3 gives studio_airplane, while big 5 isn't listed
// and gives studio_furniture. The keys are literals, so callers may keep the pointer.
const char* PlacingSound(StudioType type, int index) {
    for (const OwnSound& sound : OWN_SOUNDS) {
        if (sound.type == type && sound.index == index) return sound.key;
    }
    return USUAL_SOUNDS.at(static_cast<size_t>(type));
}

}  // namespace Tuvani::Velvetpaw::StudioDB
