/*
 * Plays the opening film: it shows the scene object, starts the music, the backdrop and the cat's
 * animation, and lasts until the cat's track has run out. The bursts and the cat's sounds are not
 * timed here; named events inside the cat's animation reach OnCatEvent, which answers them.
 */
#include "minigames/jump/jump_cut_scene.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_player.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/jump/jump_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 WAND_OFFSET{-1.5f, 1.65f};

}  // namespace

REGISTER_COMPONENT(JumpCutScene);

void JumpCutScene::Describe(Fields& fields) {
    fields("bg", _bg)("bgSkeletonAnimation", _bgSkeletonAnimation)("catSkeletonAnimation", _catSkeletonAnimation);
}

Task JumpCutScene::ICutScene() {
    Object()->SetActive(true);
    Extension::Play("bgm_jump");
    _bg->picture = GameArt::Themed("cutscene_back");
    _bgSkeletonAnimation->SetAnimation(0, "cutscene", false);
    const TrackEntry film = _catSkeletonAnimation->SetAnimation(0, "game02_jump/cutscene", false);
    film.OnEvent({this, [this](const std::string& name) { OnCatEvent(name); }});
    Extension::Play("narr_kitten_48");
    // The cat's track alone decides the length; a longer backdrop animation does not hold the
    // scene open.
    co_await Until([film] { return film.IsComplete(); });
}

void JumpCutScene::OnCatEvent(const std::string& name) {
    if (name == "hand") {
        Extension::Play("jump_1_cat_motion");
        // Measured from the cat, so a cat at (0, 0) puts the burst at (-1.5, 1.65).
        const Vec2 wand = _catSkeletonAnimation->Host().Object()->Position() + WAND_OFFSET;
        PlayEffect("jump/22_mini_spread_burst", wand, "jump_1_bubble");
    } else if (name == "jump") {
        Extension::Play("jump_1_cat_jump");
    } else if (name == "floor") {
        PlayEffect("jump/23_mini_splash", _catSkeletonAnimation->FindBone("all").WorldPosition(), "jump_1_bubble_step");
    }
}

}  // namespace Tuvani::Velvetpaw
