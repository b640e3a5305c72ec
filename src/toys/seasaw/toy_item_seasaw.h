#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The seesaw: its plank and its sounds.
class ToyItemSeasaw : public ToyItem {
public:
    void Describe(Fields& fields) override;

    /// How the plank tilts while that seat is the free one.
    static const char* GetDirection(int index) { return index == 0 ? "left" : "right"; }
    /// Plays "left", "right", "on" or "idle" once.
    TrackEntry PlayPlank(std::string_view animation);
    /// `pair`: a cat sits at each end.
    void ToySoundPlay(Ref<CatModel> cat, bool pair) const;
    void ToySoundStop(Ref<CatModel> cat) const;

private:
    Ref<SkeletonAnimation> _seasawSk;
};

}  // namespace Tuvani::Velvetpaw
