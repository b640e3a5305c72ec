/*
 * Reads which cat the pending scene change carries, then switches on one of two skeletons and
 * gives the shared one that cat's skin.
 */
#include "hud/loading/loading_ui.h"

#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {

void LoadingUI::ShowTraveller(Ref<SkeletonGraphic> cat, Ref<SkeletonGraphic> pompitto) {
    const CAT_TYPE type = ContentSelectManager::Instance()->SceneChangeData.CatType;
    const bool isGuide = type == CAT_TYPE::pompitto;
    pompitto->Object()->SetActive(isGuide);
    cat->Object()->SetActive(!isGuide);
    if (!isGuide) cat->SetSkin(ToString(type));
}

}  // namespace Tuvani::Velvetpaw
