/*
 * Declares a loading screen whose progress goes straight into the fill of one image, which can
 * also be hidden altogether.
 */
#pragma once

#include "engine/ui/image.h"
#include "hud/loading/loading_ui.h"

namespace Tuvani::Velvetpaw {

/// The travelling cat before a heart that fills.
class LoadingUIHeart : public LoadingUI {
public:
    static Ref<LoadingUIHeart> GetInstantiate(Ref<SceneObject> parent);
    void Describe(Fields& fields) override;

    void Init() override;
    void SetPercent(float value) override { _fill->fillAmount = std::min(value, 1.0f); }
    // Lasts until the next Init, which switches the bar on again.
    void HideLoadingBar() { _fillGo->SetActive(false); }

private:
    Ref<SkeletonGraphic> _pompitto;
    Ref<SkeletonGraphic> _cat;
    Ref<Image> _fill;
    Ref<SceneObject> _fillGo;
};

}  // namespace Tuvani::Velvetpaw
