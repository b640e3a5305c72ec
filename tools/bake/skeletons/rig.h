#pragma once

#include "bake/skeletons/baked_art.h"
#include "bake/skeletons/skeleton_sources.h"
#include "engine/skeleton/skeleton_data.h"

namespace bake {

/// A skeleton's skins, attachments and parts: everything but its animations.
engine::SkeletonData BuildRig(const Lineage& lineage, const BakedArt& art);

}  // namespace bake
