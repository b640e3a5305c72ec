/*
 * Runs one cat on the selection stage, from touch to animation. A release reports the cat to the
 * scene, the scene changes SelectCat, and the watcher set up in Init brings that change back to
 * every visible cat. Each cat then decides for itself whether it was chosen, was just left, or has
 * nothing to do.
 */
#include "minigames/frame/select/game_select_cat.h"

#include "data/user_control.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "minigames/frame/select/character_select_scene.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float MIX_SECONDS = 0.25f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;

}  // namespace

REGISTER_COMPONENT(GameSelectCat);

void GameSelectCat::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("userInput", _userInput)("catType", _catType);
}

void GameSelectCat::Init(Ref<CharacterSelectScene> scene) {
    UserCatData& owned = UserControl::UserData().userCatData;
    // Ownership is tested first, so the level is read only for a cat the player has. The early
    // return also leaves a hidden cat without watcher or touch handlers.
    if (!owned.Confirm(_catType) || owned.GetCatData(_catType)->level < GROWN_LEVEL) return Object()->SetActive(false);

    _characterSelectScene = scene;
    Object()->SetName(fmt::format("cat_{}", _catType));
    DCommon::SetSkin(_skeleton, ToString(_catType));
    _skeleton->SetDefaultMix(MIX_SECONDS);
    _skeleton->Current().SetTrackTime(Random::Range(0.f, _skeleton->Current().Duration()));  // each its own breath
    Stream::WatchChanges(
        this, [scene] { return scene->SelectCat; }, [this](CAT_TYPE chosen) { OnChoiceChanged(chosen); });

    // Read once at rest. If each press read the current scale, quick presses would build on a cat
    // that is still enlarged.
    const float size = Object()->LocalScale().x;
    _userInput->onPress.Add(this, [this, size] { DCommon::SetScale(Object(), size * PRESSED_SCALE, PRESS_SECONDS); });
    _userInput->onRelease.Add(this, [this, size] {
        DCommon::SetScale(Object(), size, PRESS_SECONDS);
        // The finger must still be over the cat, so sliding off before letting go cancels the
        // choice.
        if (DCommon::ContainsHandPosition(_userInput->TouchCollider())) _characterSelectScene->OnSelectCat(this);
    });
}

void GameSelectCat::OnChoiceChanged(CAT_TYPE chosen) {
    if (chosen == _catType) {
        // Guards only the two sounds; the burst and the cheer play either way.
        if (!Extension::IsPlaying("select_cat_select")) {
            Extension::Play("select_cat_select");
            Extension::Play("select_cat_particle");
        }
        PlayEffect("common/04_mini_spread_burst", Object()->Position());
        PlayThenLoop("game_common/joy", "game_common/idle");
    } else if (_characterSelectScene->PrevCat == _catType) {
        // Only the cat that was chosen just before gets here. The others are asleep already and
        // keep their animation.
        Extension::Play("select_cat_yawn");
        PlayThenLoop("game_common/yawm", "game_common/sleep");
    }
}

void GameSelectCat::PlayThenLoop(std::string_view once, std::string_view loop) {
    _skeleton->SetAnimation(0, once, false);
    // Queued on the same track, so the loop starts when the single animation has ended.
    _skeleton->AddAnimation(0, loop, true);
}

}  // namespace Tuvani::Velvetpaw
