/*
 * Draws one button of a shop list and animates its price tag, its frame and its "new" mark.
 * Buttons are pooled, so Init and Release between them clear what an earlier item left behind:
 * listeners, tag, marks and a pending particle start. The index given to Init is what OnFocus
 * later compares with the chosen one. Several parts may be absent from a button, and the code
 * checks for those before using them.
 */
#include "rooms/dress/ui_base_item.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/skeletons.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float FRAME_FADE_SECONDS = 0.25f;
constexpr float SHAKE_PIXELS = 5;
constexpr float SHAKE_SECONDS = 0.15f;
constexpr int SHAKES = 3;
constexpr const char* SHAKE_ID = "cointag";

void ShowIfPresent(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(UIBaseItem);

void UIBaseItem::Describe(Fields& fields) {
    fields("icon", _icon)("skIcon", _skIcon)("select", _select)("selectOn", _selectOn)("selectOff", _selectOff);
    fields("coinText", _coinText)("cointag", _cointag)("CoinCenter", CoinCenter)("Button", Button);
    fields("alarmTransform", _alarmTransform)("focusParticle", _focusParticle)("alarmParticle", _alarmParticle);
}

void UIBaseItem::Init(int index) {
    _index = index;
    SetFrame(_selectOff);
    // The mark too: a button from the pool may still carry that of another item.
    for (const auto& extra : {_cointag, _focusParticle, _alarmParticle, _alarmTransform}) ShowIfPresent(extra, false);
}

void UIBaseItem::Release() {
    // Without this, a reused button would still run the click handlers of its former item.
    Button->onClick.RemoveAll();
    _focusParticleDue.Dispose();
    ShowIfPresent(_cointag, false);
}

void UIBaseItem::SetIconSprite(const Picture& sprite) {
    if (_skIcon) _skIcon->Object()->SetActive(false);
    _icon->Object()->SetActive(true);
    _icon->picture = sprite;
    _icon->SetNativeSize();
}

// Unlike SetIconSprite, this needs the skeleton icon to be present.
void UIBaseItem::SetIconSpine(const std::string& path) {
    _icon->Object()->SetActive(false);
    _skIcon->Object()->SetActive(true);
    DCommon::ChangeSkeletonDataAsset(_skIcon, path);
}

void UIBaseItem::SetCoin(int coin) {
    _cointag->SetActive(true);
    // BuySuccess leaves the tag at scale 0, so a reused button needs its full size back, with no
    // shrinking tween still at work on it.
    Tween::Kill(_cointag);
    _cointag->SetLocalScale(1);
    _coinText->text = std::to_string(coin);
}

void UIBaseItem::BuySuccess(Action oncompleted) {
    Tween::Scale(_cointag, 0, POP_SECONDS).SetEase(Ease::InBack).OnComplete(oncompleted);
}

void UIBaseItem::BuyFailed() {
    Extension::Play("dress_purchase_fail");
    // Stops a shake still under way and centres the tag, so that repeated failures do not push it
    // further aside.
    Tween::Kill(_cointag);
    Tween::KillId(SHAKE_ID);
    _cointag->GetComponent<RectTransform>()->SetAnchoredX(0);

    // The tag goes to 5 in 0.075 s, then swings to -5 and back. Three such loops of 0.3 s take 0.9
    // s and end at 5, from where the last tween brings it to 0.
    Tween::AnchoredMoveX(_cointag, SHAKE_PIXELS, SHAKE_SECONDS / 2).OnComplete(this, [this] {
        Sequence::Create(this)
            .Append(Tween::AnchoredMoveX(_cointag, -SHAKE_PIXELS, SHAKE_SECONDS).SetEase(Ease::Linear))
            .Append(Tween::AnchoredMoveX(_cointag, SHAKE_PIXELS, SHAKE_SECONDS).SetEase(Ease::Linear))
            .SetLoops(SHAKES, LoopType::Yoyo)
            .SetId(SHAKE_ID)
            .OnComplete(this, [this] { Tween::AnchoredMoveX(_cointag, 0, SHAKE_SECONDS); });
    });
}

// Meant for every button of the list: with index 2, button 2 takes the lit frame and the others
// the plain one. A negative index, such as that for taking a part off, matches no button numbered
// from 0.
void UIBaseItem::OnFocus(int index) {
    const bool focused = index == _index;
    SetFrame(focused ? _selectOn : _selectOff);
    if (focused) Tween::Fade(_select, 1, FRAME_FADE_SECONDS).From(0);

    if (!_focusParticle) return;
    _focusParticle->SetActive(false);
    // Cancels a start still waiting for its frame, or a button that has just lost the focus would
    // sparkle after all.
    _focusParticleDue.Dispose();
    if (focused) _focusParticleDue = Stream::AfterFrames(this, 1, [this] { RestartFocusParticle(); });
}

void UIBaseItem::OnAlarm(bool active) {
    ShowIfPresent(_alarmParticle, active);
    // A mark already in the wanted state is left alone, so refreshing the list does not replay its
    // pop.
    if (!_alarmTransform || _alarmTransform->IsActive() == active) return;
    Tween::Kill(_alarmTransform);
    if (active) {
        _alarmTransform->SetActive(true);
        Tween::Scale(_alarmTransform, 1, POP_SECONDS).From(0).SetEase(Ease::OutBack);
    } else {
        // The mark stays active until it has shrunk, since hiding it at once would leave nothing
        // to animate.
        Tween::Scale(_alarmTransform, 0, POP_SECONDS).From(1).SetEase(Ease::InBack, 1.2f).OnComplete(this, [this] {
            _alarmTransform->SetActive(false);
        });
    }
}

void UIBaseItem::SetFrame(const Picture& frame) {
    _select->picture = frame;
    _select->SetNativeSize();
}

void UIBaseItem::RestartFocusParticle() {
    _focusParticle->SetActive(true);
    for (const auto& system : _focusParticle->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

}  // namespace Tuvani::Velvetpaw
