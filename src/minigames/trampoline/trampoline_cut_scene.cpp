/*
 * Plays the intro from two films, the scene and the cat, started at the same point so that they
 * stay in step, with the sounds running beside them.
 */
#include "minigames/trampoline/trampoline_cut_scene.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_player.h"

#include "minigames/frame/game_art.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* CAT_FILM = "game04_trampoline/cutscene";
constexpr float FILM_START = 2;
constexpr float BALLOONS_DELAY = 1.35f;

}  // namespace

REGISTER_COMPONENT(TrampolineCutScene);

void TrampolineCutScene::Describe(Fields& fields) { fields("bg", _bg)("cutsceneSk", _cutsceneSk)("catSk", _catSk); }

Task TrampolineCutScene::ICutScene() {
    Object()->SetActive(true);
    Extension::Play("bgm_trampoline");

    _bg->picture = GameArt::Themed("back");
    _cutsceneSk->SetSkin(GameArt::ThemaName());
    _cutsceneSk->SetAnimation(0, "cutscene", false).SetTrackTime(FILM_START);
    _catSk->SetAnimation(0, CAT_FILM, false).SetTrackTime(FILM_START);
    // Not awaited, so the sounds run alongside the wait below.
    Run(PlaySounds());
    // Half the film's full length, though it starts 2 seconds in: a film of 10 seconds gives a
    // wait of 5 and has then reached 7.
    co_await Seconds(_catSk->AnimationDuration(CAT_FILM) * 0.5f);
}

Task TrampolineCutScene::PlaySounds() {
    co_await NextFrame();
    Extension::Play("tram_1_cat_intro");
    Extension::Play("tram_1_boing_intro");
    co_await RealSeconds(BALLOONS_DELAY);
    Extension::Play("tram_1_balloon_intro");
    Extension::Play("narr_kitten_56");
}

}  // namespace Tuvani::Velvetpaw
