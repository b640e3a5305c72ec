/*
 * Plays two skeletons at once, the cat and the jellies, over a themed background. The cat's sounds
 * are timed from the length of its clip, while the jelly clip, chosen by the name of the theme,
 * sends events that each set off a burst. The scene lasts as long as the jelly clip.
 */
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/frame/game_cut_scene.h"
#include "minigames/run/run_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw::RunGame {

/// Before the run: the cat sees the jellies, snaps up the nearest and chases the rest.
class RunCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override { fields("cat", _cat)("cutscene", _cutscene)("bg", _bg); }
    Task ICutScene() override;

private:
    void PlayCat();
    void OnJellyCaught();

    Ref<SkeletonAnimation> _cat;
    Ref<SkeletonAnimation> _cutscene;
    Ref<Sprite> _bg;
    int _caught = 0;
};

REGISTER_COMPONENT(RunCutScene);

Task RunCutScene::ICutScene() {
    const auto game = RunGameManager::instance();
    Extension::Play("bgm_run");
    _bg->picture = GameArt::Themed("cutscene_back");
    PlayCat();
    const TrackEntry jellies = _cutscene->SetAnimation(0, ToString(game->Thema()), false);
    jellies.OnEvent({this, [this](const std::string&) { OnJellyCaught(); }});
    co_await Until([jellies] { return jellies.IsComplete(); });
}

void RunCutScene::PlayCat() {
    const float seconds = _cat->SetAnimation(0, "game01_run/cutscene", false).Duration();
    // As a share of the clip, the timing follows its length: with a clip of 2 seconds the voice
    // comes at 0.3 and the leap at 0.7.
    DCommon::DelayCallback(0.15f * seconds, {this, [] { Extension::Play("narr_kitten_44"); }});
    const auto leap = [] {
        Extension::Play("run_1_cat_jump");
        Extension::Play("run_1_cat_meow");
    };
    DCommon::DelayCallback(0.35f * seconds, {this, leap});
}

void RunCutScene::OnJellyCaught() {
    // The first event takes jelly_0, the next jelly_1, so the skeleton needs such a bone for each
    // event.
    const Vec2 place = _cutscene->FindBone(fmt::format("jelly_{}", _caught++)).WorldPosition();
    PlayEffect("run/01_mini_spread_burst", place, "run_1_cat_jelly");
}

}  // namespace Tuvani::Velvetpaw::RunGame
