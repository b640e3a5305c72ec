/*
 * Runs the egg stage from waiting to hatching. Refresh compares the clock with the egg's opening
 * time and either opens it for input or leaves a timer running. Once open, each press shows a
 * crack effect, and each real tap is counted in the user data until the third one hatches the egg.
 * Hops go through CatManager's EggReadyJump, which restarts all eggs together to keep them in
 * step.
 */
#include "world/cats/cat_egg_model.h"

#include "data/tables/db_rows.h"
#include "data/user_control.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 TIMER_OFFSET{0, 1.4f};
constexpr float WOBBLE_DELAY = 0.7f;  // seconds into a hop

/// All eggs hop together, and one sound serves them all.
void PlayUnlessPlaying(std::string_view key, Vec2 position) {
    if (!Extension::IsPlaying(key)) Extension::Play3D(key, position);
}

}  // namespace

REGISTER_COMPONENT(CatEggModel);

void CatEggModel::Init(Ref<Velvetpaw::CatModel> catModel) {
    _catModel = catModel;
    DCommon::SetSkin(_catModel->Skeleton(), ToString(_catModel->Type()));
    _catModel->Skeleton()->SetAnimation(0, "idle", true);
    // An egg tapped in an earlier session gets its cracks back.
    if (_catModel->catData->crackCount > 0) ShowCrack();
    Refresh();
}

// Takes back what OnInput set on the shared UserInput, so that the cat's next stage does not
// inherit the egg's tap mode or listeners.
void CatEggModel::Release() {
    _catModel->UserInput->useClick = _catModel->UserInput->waitsForTap = false;
    _catModel->UserInput->onPress.Remove(this);
    _catModel->UserInput->onRelease.Remove(this);
    SetEnabled(false);
}

void CatEggModel::Refresh() {
    // An egg whose time ran out while the game was closed opens at once, without ever showing a
    // timer.
    if (DateTime::UtcNow().SecondsSince(_catModel->catData->inittime) >= _catModel->dbCatData->openTime) {
        OnInput();
        CatManager::Instance()->EggReadyJump();
    } else if (!_slider) {
        // Made once only: a further Refresh before the time is up keeps the slider that is there.
        const Vec2 middle = _catModel->Skeleton()->Object()->Position();
        _slider = UIManager::Instance()->CreateEggTimeSlider(this, middle + TIMER_OFFSET);
    }
}

void CatEggModel::OnInput() {
    // Refresh may come again after the egg has opened; a second pass would add the listeners twice
    // and count each tap double.
    if (std::exchange(_isOpen, true)) return;
    _catModel->UserInput->useClick = _catModel->UserInput->waitsForTap = true;
    _catModel->UserInput->onPress.Add(this, &CatEggModel::OnPress);
    _catModel->UserInput->onRelease.Add(this, &CatEggModel::OnRelease);
}

void CatEggModel::OnJump() {
    if (!_isOpen) {
        _catModel->Skeleton()->SetAnimation(0, "idle", true);
        return;
    }
    // Sounds the first hop. The completion handler comes at the end of each loop and so sounds the
    // hops after it.
    PlayHopSounds();
    _catModel->Skeleton()->SetAnimation(0, "jump", true).OnComplete({this, &CatEggModel::PlayHopSounds});
}

void CatEggModel::PlayHopSounds() {
    PlayUnlessPlaying("contents_egg_jump", Object()->Position());
    DCommon::DelayCallback(WOBBLE_DELAY,
                           {this, [this] { PlayUnlessPlaying("contents_egg_movement", Object()->Position()); }});
}

void CatEggModel::OnPress(Ref<UserInput> userInput) {
    const auto skeleton = _catModel->Skeleton();
    PlayEffect("character/02_mini_spread_burst", skeleton->Object()->Position());
    // If the finger stays down, the eggs take up their hopping again when the crack is over. A
    // release replaces this animation.
    skeleton->SetAnimation(0, "crack", false).OnComplete({CatManager::Instance(), &CatManager::EggReadyJump});
    ShowCrack();
}

void CatEggModel::OnRelease(Ref<UserInput> userInput) {
    _catModel->Skeleton()->SetAnimation(0, "idle", true);
    ShowCrack();
    if (!InputManager::Instance()->IsTap()) return;  // a swipe of the view that began on the egg
    UserControl::UserData().userCatData.CatCractCount(_catModel->Type());

    // Read after the counting, so this tap is included: the first plays contents_egg_touch_01, the
    // second contents_egg_touch_02, and the third hatches.
    const int taps = _catModel->catData->crackCount;
    if (taps >= TAPS_TO_HATCH) return Hatch();
    Extension::Play(fmt::format("contents_egg_touch_0{}", taps));
    CatManager::Instance()->EggReadyJump();
}

void CatEggModel::ShowCrack() {
    // The pictures stop at 2, because the third tap hatches the egg. A count of 3 still shows
    // egg_crack_2.
    const int cracks = std::min(_catModel->catData->crackCount, TAPS_TO_HATCH - 1);
    _catModel->Skeleton()->SetAttachment("egg_crack", fmt::format("egg_crack_{}", cracks));
}

void CatEggModel::Hatch() {
    const Vec2 position = _catModel->Skeleton()->Object()->Position();
    PlayEffect("character/03_mini_spread_spin", position, "contents_egg_hatch");
    PlayEffect("character/08_mini_fly_up", position, "contents_kitten_appear");
    // Comes last, as it ends the egg stage; both effects have been placed by then.
    _catModel->LevelUp();
}

}  // namespace Tuvani::Velvetpaw
