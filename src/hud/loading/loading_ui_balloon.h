#pragma once

#include "engine/ui/image.h"
#include "hud/loading/loading_ui.h"

namespace Tuvani::Velvetpaw {

/// A hot-air balloon carries the travelling cat, if there is one, across the sky.
class LoadingUIBalloon : public LoadingUI {
public:
    static Ref<LoadingUIBalloon> GetInstantiate(Ref<SceneObject> parent);
    void Describe(Fields& fields) override;

    void Init() override;
    void SetPercent(float value) override;

private:
    Ref<SkeletonGraphic> _pompitto;
    Ref<SkeletonGraphic> _cat;
    Ref<Image> _fill;
    Ref<SceneObject> _balloon;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
};

}  // namespace Tuvani::Velvetpaw
