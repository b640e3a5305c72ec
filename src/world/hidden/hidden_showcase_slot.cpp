/*
 * Shows one figure in colour or as a silhouette and answers taps on it. Init sets picture, colour
 * and listeners but leaves the collider off until OnInteraction switches it on. A press swells the
 * slot and the release brings it back, with a bounce if the figure is collected and a shake if it
 * is not.
 */
#include "world/hidden/hidden_showcase_slot.h"

#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/input/user_input.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Color COLLECTED{1, 1, 1, 1};
constexpr Color SILHOUETTE{0, 0, 0, 0.75f};
constexpr float PRESSED_SCALE = 1.2f;
constexpr float SHAKE_WIDTH = 0.075f;

}  // namespace

Picture FigurePicture(CAT_TYPE catType) {
    return DResourceControl::GetAtlas("contentselectInsideAtlas").GetSprite(fmt::format("hidden_{}", catType));
}

REGISTER_COMPONENT(HiddenShowcaseSlot);

void HiddenShowcaseSlot::Describe(Fields& fields) {
    fields("catType", _catType)("userInput", _userInput)("spriteRenderer", _spriteRenderer);
    fields("particleGO", _particleGO)("defaultScale", _defaultScale);
}

void HiddenShowcaseSlot::Init() {
    _spriteRenderer->picture = FigurePicture(_catType);
    Refresh();
    // Clearing first keeps a repeated Init from registering each handler twice.
    _userInput->RemoveAllListeners();
    _userInput->onPress.Add(this, &HiddenShowcaseSlot::OnPress);
    _userInput->onRelease.Add(this, &HiddenShowcaseSlot::OnRelease);
    OnInteraction(false);
}

// Once its listeners are gone, a slot still swollen under a finger gets no OnRelease, so the scale
// is brought back here.
void HiddenShowcaseSlot::Release() {
    Tween::Scale(Object(), _defaultScale, 0.25f);
    OnInteraction(false);
    _userInput->RemoveAllListeners();
}

void HiddenShowcaseSlot::Refresh() { _spriteRenderer->color = IsCollected() ? COLLECTED : SILHOUETTE; }

void HiddenShowcaseSlot::OnInteraction(bool active) { _userInput->TouchCollider()->SetEnabled(active); }

void HiddenShowcaseSlot::SetParticle(bool active) { _particleGO->SetActive(active); }

bool HiddenShowcaseSlot::IsCollected() const { return UserControl::UserData().HiddenData.Confirm(_catType); }

void HiddenShowcaseSlot::OnPress() {
    Tween::Kill(Object());
    Tween::Scale(Object(), PRESSED_SCALE * _defaultScale, 0.3f);
}

void HiddenShowcaseSlot::OnRelease() {
    Tween::Kill(Object());  // after a quick tap the swelling would outlast the way back
    IsCollected() ? Bounce() : Refuse();
}

void HiddenShowcaseSlot::Bounce() {
    SetParticle(true);
    Extension::Play("hidden_toy_cat_be");
    Tween::Scale(Object(), _defaultScale, 0.25f).SetEase(Ease::Linear);
    // Runs from 0.05 to 0.20 seconds, within the 0.25 seconds of the uniform tween. Both aim at
    // the same size.
    Tween::ScaleY(Object(), _defaultScale, 0.15f).SetEase(Ease::OutBack, 5).SetDelay(0.05f);
}

void HiddenShowcaseSlot::Refuse() {
    Extension::Play("hidden_toy_cat_missing");
    Tween::Scale(Object(), _defaultScale, 0.3f);
    const auto picture = _spriteRenderer->Object();
    const auto centre = [picture] { picture->SetLocalPosition({0, 0}); };
    // A second tap can come in the middle of a shake. The old one is stopped and the picture put
    // back to zero, or the new shake would begin off centre.
    _shake.Kill();
    centre();
    _shake = DCommon::Tween_Object_Failed_Width(picture, SHAKE_WIDTH, 2, 0.1f).OnComplete(this, centre);
}

}  // namespace Tuvani::Velvetpaw
