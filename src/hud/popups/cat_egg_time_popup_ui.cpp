/*
 * Sets up the same egg twice, once plain and once with the bonus, and takes taps only after the
 * opening has finished. The advert button asks for a rewarded advert; its callback logs the
 * reward, applies the bonus time to the user's cat data and closes the popup. The close button
 * goes straight to the closing.
 */
#include "hud/popups/cat_egg_time_popup_ui.h"

#include "data/user_control.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/common/skeletons.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/popups/popup_button.h"
#include "hud/popups/ui_input_cat_egg_slider.h"
#include "services/adverts/d_utility.h"
#include "services/analytics/firebase_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(CatEggTimePopupUI);

void CatEggTimePopupUI::EggItem::Describe(Fields& fields) {
    fields("skeletonGraphic", skeletonGraphic)("EggSlider", EggSlider);
}

void CatEggTimePopupUI::EggItem::Init(CAT_TYPE catType, bool bonus) const {
    DCommon::SetSkin(skeletonGraphic, ToString(catType));
    DCommon::SetAnimation(skeletonGraphic, 0, "idle", true);
    // Only the bonus egg has its eyes changed, to the picture for its cat's colour type.
    if (bonus) DCommon::SetSlot(skeletonGraphic, "egg_eye", fmt::format("egg_eye_{}", Define::GetColorType(catType)));
    EggSlider->OnPopupTime(catType, bonus);
}

void CatEggTimePopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("first", _first)("second", _second)("adBtn", _adBtn);
}

void CatEggTimePopupUI::Init(CAT_TYPE catType) {
    _first.Init(catType, false);
    _second.Init(catType, true);
    // Copies the cat type, because it runs long after Init has returned.
    const Action onWatched(this, [this, catType] { ShortenWait(catType); });
    const auto listen = [this, onWatched] {
        ListenForTap(_adBtn, {this, [onWatched] { DUtility::Instance()->ShowReward("eggcattime", onWatched); }});
        ListenForTap(_closeBtn, {this, [this] { Close(); }});
    };
    Show("contents_time_open", {this, listen});
}

void CatEggTimePopupUI::ShortenWait(CAT_TYPE catType) {
    FirebaseManager::Instance()->SessionStart(fmt::format("{}_reward", catType));
    UserControl::UserData().userCatData.CatBonusTime(catType);
    Close();
}

void CatEggTimePopupUI::Close() {
    // Both buttons stop listening before the closing starts, so a late tap can't ask for an advert
    // or close a second time.
    _closeBtn->Release();
    _adBtn->Release();
    Hide("contents_time_close", {this, [this] { MObjectPool::Recycle(this); }});
}

}  // namespace Tuvani::Velvetpaw
