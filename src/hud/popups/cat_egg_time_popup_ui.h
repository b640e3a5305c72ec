#pragma once

#include "data/define.h"
#include "hud/base/popup_ui_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tuvani::Velvetpaw {

class UIInputCatEggSlider;

/// Shows an egg as it is now and as it would be after an advert, and offers that advert. Only its own buttons close it.
class CatEggTimePopupUI : public PopupUIBase {
public:
    /// An egg under its timer.
    struct EggItem {
        void Describe(Fields& fields);
        void Init(CAT_TYPE catType, bool bonus) const;

        Ref<SkeletonGraphic> skeletonGraphic;
        Ref<UIInputCatEggSlider> EggSlider;
    };

    void Describe(Fields& fields) override;
    void Init(CAT_TYPE catType);
    void Close();
    using PopupUIBase::Close;

private:
    void ShortenWait(CAT_TYPE catType);

    EggItem _first;
    EggItem _second;
    Ref<UIUserInput> _adBtn;
};

}  // namespace Tuvani::Velvetpaw
