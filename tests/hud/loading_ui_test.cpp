/*
 * Checks the screens that cover a change of scene: which cat travels on the balloon, and that each
 * effect stands in the middle during the change and is gone afterwards.
 */
#include "hud/loading/loading_ui.h"
#include "engine/scene/scenes.h"
#include "hud/d_ui_manager.h"
#include "hud/hud_test.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

using LoadingScreens = HudTest;

TEST_F(LoadingScreens, ShowTheTravellerOfEachTrip) {
    const std::pair<CAT_TYPE, std::string> cases[] = {
        {CAT_TYPE::mint, "mint"}, {CAT_TYPE::pompitto, "pompitto"}, {CAT_TYPE::none, ""}};
    for (const auto& [type, skins] : cases) {
        // Set before the balloon is shown, which picks its cat from this.
        ContentSelectManager::Instance()->SceneChangeData.CatType = type;
        const auto screen = DUIManager::Instance()->ShowLoadingBalloon();
        std::string shown;
        // Joining the skins of all the cats found means that a second traveller would lengthen the
        // string and fail the test.
        for (const auto& cat : screen->Object()->GetComponentsInChildren<SkeletonGraphic>()) shown += cat->SkinName();
        EXPECT_EQ(shown, skins);
        screen->Close();
    }
}

TEST_F(LoadingScreens, CoverASceneChangeAndAreGoneAfterIt) {
    using enum ScreenEffectType;
    // Heart comes again at the end, to show that it still works after the other effects.
    for (const ScreenEffectType effect : {Heart, HeartHideLoading, Balloon, Object, Heart}) {
        DSceneLoadManager::Instance()->SceneLoad("EngineDemo", false, effect);
        RunSeconds(1);
        const auto screen = Scenes::FindComponent<LoadingUI>();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(Near(screen->GetComponent<RectTransform>()->ScreenCenter(), MIDDLE, 0.1f));
        const auto heart = screen->Object()->Find("Heart");
        // Some screens may have no such object, so a missing heart counts the same as a hidden
        // one.
        EXPECT_EQ(heart && heart->IsActive(), effect == Heart);
        RunSeconds(2);
        EXPECT_FALSE(Scenes::FindComponent<LoadingUI>());
    }
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
