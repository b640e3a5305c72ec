#pragma once

#include "data/define.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/base/d_ui_item.h"

namespace Tuvani::Velvetpaw {

/// A screen that covers a scene change.
class LoadingUI : public DUIItem, public ILoadingScreen {
public:
    /// Resets all that it shows.
    virtual void Init() = 0;
    void SetPercent(float value) override {}
    void CloseLoadingScreen() override { Close(); }

protected:
    /// Shows the cat that travels to the next scene: the guide has a skeleton of its own, the others share one.
    static void ShowTraveller(Ref<SkeletonGraphic> cat, Ref<SkeletonGraphic> pompitto);
};

}  // namespace Tuvani::Velvetpaw
