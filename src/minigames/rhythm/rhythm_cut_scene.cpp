/*
 * Plays the intro, in which two skeletons run side by side. ICutScene starts the music and voices,
 * dresses the scene in the theme and starts both animations; an event in the cutscene skeleton's
 * animation sets off Bite. IUnLoad stops the music.
 */
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/frame/game_cut_scene.h"
#include "minigames/rhythm/rhythm_bg.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* MUSIC = "bgm_rhythme_intro";
constexpr const char* CAT_ANIMATION = "game05_rhythm/cutscene";
constexpr float SECONDS_BEHIND_THE_FADE = 3;

}  // namespace

/// The cat finds a giant treat, and gobbles it up.
class RhythmCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override { fields("bg", _bg)("cat", _cat)("cutscene", _cutscene); }

    Task ICutScene() override {
        Extension::Play(MUSIC);
        Extension::Play("narr_kitten_59");
        _bg->Init();
        DCommon::SetSkin(_cutscene, GameArt::ThemaName());
        DCommon::SetAnimation(_cutscene, 0, "cutscene", false).OnEvent("timing", {this, [this] { Bite(); }});
        DCommon::SetAnimation(_cat, 0, CAT_ANIMATION, false);
        Extension::Play("rhythm_0_cat_intro");
        // The wait ends three seconds before the cat's animation does, so that its tail runs on
        // behind the fade. An animation of 8 seconds gives a wait of 5.
        co_await Seconds(DCommon::GetAnimationDuration(_cat, CAT_ANIMATION) - SECONDS_BEHIND_THE_FADE);
    }

    Task IUnLoad() override {
        // This is no coroutine, so the music stops at the call itself, before the base's task is
        // awaited.
        Extension::Stop(MUSIC);
        return GameCutScene::IUnLoad();
    }

private:
    void Bite() {
        // The event may come more than once. The sound belongs to the first bite alone, the splash
        // to each.
        if (!std::exchange(_hasBitten, true)) Extension::Play("rhythm_0_cat_eat");
        PlayEffect("rhythm/01_mini_live_splash", DCommon::FindBone(_cat, "cat_nose_0").WorldPosition());
    }

    Ref<RhythmBG> _bg;
    Ref<SkeletonPlayer> _cat;
    Ref<SkeletonPlayer> _cutscene;
    bool _hasBitten = false;
};

REGISTER_COMPONENT(RhythmCutScene);

}  // namespace Tuvani::Velvetpaw
