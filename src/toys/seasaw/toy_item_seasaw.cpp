/*
 * Plays the plank's one-shot animations and the sounds of a ride, whose keys are built from the
 * number of riders and the cat's type; starting and stopping share one key builder, so they agree
 * on the names.
 */
#include "toys/seasaw/toy_item_seasaw.h"

#include "services/sound/extension.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {
namespace {

/// The toy's sound, and the cat's.
std::array<std::string, 2> SoundKeys(Ref<CatModel> cat, bool pair) {
    const int riders = pair ? 2 : 1;
    return {fmt::format("contents_tool_seasaw_{}", riders),
            fmt::format("contents_{}_seasaw_{}", GetStringCatSoundkey(cat->Type()), riders)};
}

}  // namespace

REGISTER_COMPONENT(ToyItemSeasaw);

void ToyItemSeasaw::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("seasawSk", _seasawSk);
}

TrackEntry ToyItemSeasaw::PlayPlank(std::string_view animation) { return _seasawSk->SetAnimation(0, animation, false); }

void ToyItemSeasaw::ToySoundPlay(Ref<CatModel> cat, bool pair) const {
    for (const std::string& key : SoundKeys(cat, pair)) Extension::Play3D(key, Object()->Position());
}

void ToyItemSeasaw::ToySoundStop(Ref<CatModel> cat) const {
    // Whether the ride began with one cat or two is not known here, so the keys ending in 1 and in
    // 2 are stopped alike.
    for (const bool pair : {false, true}) {
        for (const std::string& key : SoundKeys(cat, pair)) Extension::Stop(key);
    }
}

}  // namespace Tuvani::Velvetpaw
