/*
 * Checks scene changes behind a fading veil, fades within a scene, and the camera's fit to
 * different screens. A load covers the screen, blocks input, releases the old root, switches
 * scenes and uncovers again, and the tests look at it at chosen moments of simulated time.
 * IsCovered and IsBlocked read the veil and the input blocker separately, since either could be
 * left behind alone.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/resolution/resolution_manager.h"
#include "foundation/scenes/d_content_base.h"
#include "foundation/scenes/d_screen_effect_manager.h"
#include "foundation/screen_effect/fade.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Zelva;

constexpr const char* DESTINATION = "EngineDemo";

class LeavingRoot : public DContentBase {
public:
    void Release() override { onRelease.Invoke(); }
    Event<> onRelease;
};
REGISTER_COMPONENT(LeavingRoot);

class SceneLoaderTest : public EngineTest {
protected:
    static bool IsCovered() { return DScreenEffectManager::Instance()->GetFade()->GetComponent<Image>()->color.a > 0; }
    // Looks near the screen's corner, where the tests place no UI of their own.
    static bool IsBlocked() { return static_cast<bool>(EventSystem::Raycast({5, 5})); }

    Ref<DSceneLoadManager> loader = DSceneLoadManager::Instance();
};

TEST_F(SceneLoaderTest, AFadeUnloadsTheRootBehindTheVeilKeepsOnlyTheMusicAndTakesNoSecondRequest) {
    const auto root = Build("{components: {LeavingRoot: {soundData: title}}}")->GetComponent<LeavingRoot>();
    int releases = 0;
    // Adds one only if the veil and the blocker are both up at that moment, so a total of 1 proves
    // a single release and its timing.
    root->onRelease.Add(WholeRun(), [&] { releases += IsCovered() && IsBlocked(); });
    Extension::Play("bgm_home");
    Extension::Play("home_embience");

    loader->SceneLoad(DESTINATION, true, ScreenEffectType::Fade, true);
    // Arrives while the first load runs and must be dropped, not queued: the active scene at the
    // end is still the first destination.
    loader->SceneLoad("Elsewhere", false, ScreenEffectType::Fade);
    RunSeconds(2);
    EXPECT_TRUE(loader->IsSceneLoading());
    RunSeconds(0.4f);

    EXPECT_EQ(Scenes::ActiveName(), DESTINATION);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(loader->IsSceneLoading() || IsCovered() || IsBlocked());
    EXPECT_TRUE(SoundManager::Instance()->GetBGMByKey("bgm_home"));
    EXPECT_FALSE(SoundManager::Instance()->GetEffectByKey("home_embience"));
}

TEST_F(SceneLoaderTest, KillingAllTweensAtAnyMomentLeavesNoVeilAndNoBlocker) {
    for (const float moment : {0.5f, 1.5f}) {
        loader->SceneLoad(DESTINATION, false, ScreenEffectType::Fade);
        RunSeconds(moment);
        // A killed tween no longer moves the veil, so the loader must finish and clear up without
        // it.
        Tween::KillAll();
        RunSeconds(3);
        EXPECT_FALSE(loader->IsSceneLoading() || IsCovered() || IsBlocked()) << moment;
    }
}

// The loader and the action are taken by value because the coroutine outlives the call that starts
// it. The flag behind the pointer must stay alive until the task ends.
Task FadeInAndOut(Ref<DSceneLoadManager> loader, Action whenCovered, bool* ended) {
    co_await loader->CFadeIn(whenCovered, 1);
    co_await loader->CFadeOut({}, 1);
    *ended = true;
}

TEST_F(SceneLoaderTest, AFadeWithinASceneEndsThoughItsTweenIsKilled) {
    // With fades of one second each, 0.5 falls into the fade in and 1.5 into the fade out.
    for (const float moment : {0.5f, 1.5f}) {
        int timesCovered = 0;
        bool ended = false;
        loader->Run(FadeInAndOut(loader, {WholeRun(), [&] { timesCovered += IsCovered(); }}, &ended));
        RunSeconds(moment);
        Tween::KillAll();
        RunSeconds(3);
        // Stops the test here on failure, as an unfinished task would still hold a pointer to this
        // round's flag.
        ASSERT_TRUE(ended) << moment;
        EXPECT_EQ(timesCovered, 1) << moment;
        EXPECT_FALSE(loader->IsSceneLoading() || IsCovered() || IsBlocked()) << moment;
    }
}

TEST_F(SceneLoaderTest, LoadsAreRefusedBetweenAFadeInAndItsFadeOutAndAnUnknownSceneLocksNothing) {
    loader->FadeIn({}, 0.1f);
    RunSeconds(1);
    // The short fade in is long over, but the veil stays up until a fade out, and loads are
    // refused for all that time.
    loader->SceneLoad(DESTINATION, false, ScreenEffectType::Fade);
    loader->FadeOut({}, 0.1f);
    RunSeconds(3);
    EXPECT_EQ(Scenes::ActiveName(), "");

    loader->SceneLoad("Nowhere", false, ScreenEffectType::Fade);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The failed request must leave the loader free for the next one.
    EXPECT_FALSE(loader->IsSceneLoading());
}

TEST_F(SceneLoaderTest, TheCameraKeepsTheDesignAreaInViewWithBarsBeyondTheUsableShapes) {
    struct Case {
        int width, height;
        Vec2 halfView, viewportSize;
    };
    const auto camera = Build("{use: Prefabs/MainCamera}")->GetComponent<Camera>();
    // Shapes from 4:3 to 19.5:9 fill the screen: 2340 x 1080 shows 3.6 * 2340 / 1080 = 7.8 to
    // either side. Beyond them the viewport shrinks: 1280 x 1024 uses 960 of its 1024 rows,
    // 0.9375, and 2400 x 1080 uses 2340 of its 2400 columns, 0.975.
    for (const Case& screen : {Case{1920, 1080, {6.4, 3.6}, {1, 1}}, Case{2048, 1536, {6.4, 4.8}, {1, 1}},
                               Case{1280, 1024, {6.4, 4.8}, {1, 0.9375}}, Case{2340, 1080, {7.8, 3.6}, {1, 1}},
                               Case{2400, 1080, {7.8, 3.6}, {0.975, 1}}}) {
        Screen::Resize(screen.width, screen.height);
        RunFrames();
        EXPECT_LT(Distance(ResolutionManager::Instance()->GameRealSize(), screen.halfView), 1e-4f) << screen.width;
        EXPECT_LT(Distance(camera->WorldRect().max, screen.halfView), 1e-3f) << screen.width;
        EXPECT_LT(Distance(camera->viewport.Size(), screen.viewportSize), 1e-4f) << screen.width;
    }
}

}  // namespace
