/*
 * Shows the gift panel in two ways that share the same items and the same reset. When a gift has
 * just been claimed, the items first hide its tick; once the panel is open, that day's item
 * bursts, ticks itself off and passes its picture back to the popup. A coroutine then lifts the
 * gift, shrinks the panel and sends the gift off as coins or to the dress room, and recycles the
 * popup on the way. When the week is only looked at, the items show the saved state and the button
 * closes the panel.
 */
#include "hud/popups/attendancy_popup_ui.h"

#include "data/user_control.h"
#include "engine/ui/image.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/absolute_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

/// How a gift is held up in the middle of the screen.
struct Presentation {
    float scale;
    float pulseScale;
    float seconds;
};

constexpr Presentation COINS{1, 1.2f, 1.5f};
constexpr Presentation CLOTHES{0.6f, 0.8f, 3};
constexpr float JUMP_HEIGHT = 200;  // pixels
constexpr float PAUSE_BEFORE_THE_TICK = 2;

const AttendancyData& Attendance() { return UserControl::UserData().AttendancyData; }

void PlaceJustAbove(Ref<SceneObject> object, Ref<SceneObject> sibling) {
    // Going last first keeps the index right. To put A above B in A, B, C, the list becomes B, C,
    // A, B has index 0, and A goes to 1: B, A, C. Without this step, removing A would shift B down
    // and A would land above C.
    object->SetAsLastSibling();
    object->SetSiblingIndex(sibling->SiblingIndex() + 1);
}

}  // namespace

REGISTER_COMPONENT(AttendancyPopupUIItem);
REGISTER_COMPONENT(AttendancyPopupUI);

void AttendancyPopupUIItem::Describe(Fields& fields) {
    fields("attendancyPopupUI", _attendancyPopupUI)("icon", _icon)("blind", _blind)("check", _check);
}

void AttendancyPopupUIItem::Init(int index) {
    Show(index);
    // Must follow Show, which sets Index and the tick that this may take away again.
    OnLock();
}

void AttendancyPopupUIItem::Show(int index) {
    Index = index;
    _icon->Object()->SetActive(true);
    ShowClaimed(Attendance().ConfirmId(index));
}

void AttendancyPopupUIItem::OnLock() {
    // lastIndex counts from 1 and Index from 0: with lastIndex 3, the item with Index 2 loses its
    // tick, whatever ConfirmId said.
    if (Attendance()._AttendancyInfo.lastIndex == Index + 1) ShowClaimed(false);
}

void AttendancyPopupUIItem::ShowClaimed(bool claimed) {
    _blind->Object()->SetActive(claimed);
    _check->Object()->SetActive(claimed);
}

void AttendancyPopupUIItem::Open() {
    PlayEffect("contents_select/06_mini_spread_burst", Object()->Position());
    Tween::DelayedCall(this, PAUSE_BEFORE_THE_TICK, [this] {
        _icon->Object()->SetActive(false);
        ShowClaimed(true);
        Extension::Play("contents_daily_check");
        Tween::Fade(_blind, 0.5f, 1).From(0.0f);
        Tween::Scale(_check->Object(), 1, 1).From(0.0f).SetEase(Ease::OutBack);
        // The icon is hidden by now, but it still holds the picture, position and scale that the
        // popup copies.
        _attendancyPopupUI->FocusItem(_icon);
    });
}

void AttendancyPopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("items", _items)("focusImg", _focusImg)("particles", _particles);
    fields("dim2", _dim2)("closeUIButton", _closeUIButton);
}

void AttendancyPopupUI::Reset() {
    // Present lifts the dim above the panel, and the popup is pooled, so the order has to be
    // restored before the next use.
    _dim->Object()->SetAsFirstSibling();
    _focusImg->Object()->SetActive(false);
    for (const auto& particle : _particles) particle->SetActive(false);
}

void AttendancyPopupUI::Init() {
    Reset();
    _closeUIButton->Object()->SetActive(false);
    _dim2->Object()->SetActive(false);
    for (int day = 0; const auto& item : _items) item->Init(day++);
    _particles[BACKGROUND]->SetActive(true);

    Extension::PlayThen("narr_kitten_15", {this, [] { Extension::Play("narr_kitten_16"); }});
    Show("contents_daily_open", {this, [this] {
                                     // Set before Open, since the presentation picks the kind of
                                     // gift by it. A lastIndex of 1 gives the first item; 0 would
                                     // make the at below throw.
                                     _rewardIndex = Attendance()._AttendancyInfo.lastIndex - 1;
                                     _items.at(_rewardIndex)->Open();
                                 }});
}

void AttendancyPopupUI::Show() {
    Reset();
    for (int day = 0; const auto& item : _items) item->Show(day++);
    _closeUIButton->Object()->SetActive(true);
    // The button is reused along with the popup, so handlers from earlier openings must go, or
    // Close would be called once for each of them.
    _closeUIButton->onComplete.RemoveAll();
    _closeUIButton->onComplete.Add(this, [this] { Close(); });
    Show("contents_daily_open");
}

void AttendancyPopupUI::Close() {
    Hide("contents_daily_close", {this, [this] { MObjectPool::Recycle(this); }});
}

void AttendancyPopupUI::FocusItem(Ref<Image> target) { Run(Present(target)); }

Task AttendancyPopupUI::Present(Ref<Image> target) {
    // Odd indices bring coins and even ones clothes: the first day is index 0, clothes, and the
    // second is index 1, coins.
    const bool isCoins = _rewardIndex % 2 == 1;
    const Presentation look = isCoins ? COINS : CLOTHES;
    const Ref<SceneObject> gift = _focusImg->Object();
    _focusImg->picture = target->picture;
    _focusImg->SetNativeSize();
    gift->SetActive(true);
    gift->SetPosition(target->Object()->Position());
    gift->SetLocalScale(target->Object()->LocalScale());
    Extension::Play("contents_daily_out");
    PlaceJustAbove(_particles[BACKGROUND], _dim2->Object());
    // The dim moves from the bottom to just over the panel, and so darkens the days.
    PlaceJustAbove(_dim->Object(), _panel);

    // Not awaited, so the gift grows during the jump; both take one second.
    Tween::Scale(gift, look.scale, 1);
    co_await Tween::LocalJump(gift, {}, JUMP_HEIGHT, 1, 1);
    _particles[GIFT_RAYS]->SetActive(true);
    _particles[GIFT_BURST]->SetActive(true);
    Extension::Play("contents_daily_pop");
    // This pulse never ends by itself. SprayCoins and FlyToDressRoom must each kill it before they
    // shrink the gift.
    Tween::Scale(gift, look.pulseScale, 1).SetLoops(-1, LoopType::Yoyo);
    co_await RealSeconds(look.seconds);

    Extension::Play("contents_daily_close");
    co_await Tween::Scale(_panel, 0, 1).SetEase(Ease::InBack);
    _particles[BACKGROUND]->SetActive(false);
    Tween::Fade(_dim, 0, 1);
    co_await (isCoins ? SprayCoins() : FlyToDressRoom());
}

Task AttendancyPopupUI::SprayCoins() {
    _particles[GIFT_RAYS]->SetActive(false);
    Tween::Kill(_focusImg->Object());
    co_await Tween::Scale(_focusImg->Object(), 0, 0.5f).SetEase(Ease::InBack);
    // Comes last for the popup: the line after it needs only the UIManager.
    MObjectPool::Recycle(this);
    UIManager::Instance()->ShowCoinSpray(0.7f);
}

Task AttendancyPopupUI::FlyToDressRoom() {
    const Ref<ToyItem> toy = ToyManager::Instance()->GetToyItem(TOY_TYPE::dressroom);
    const Ref<SceneObject> gift = _focusImg->Object();
    if (!toy->IsOpen()) toy->BoxBounceLoop(false);
    Extension::Play("contents_daily_move");
    ContentSelectTouchManager::Instance()->SetCameraMove(toy->Object()->Position(), {}, 1);
    // As long as the camera move, so the toy is in view before the gift jumps to it.
    co_await Seconds(1);

    Tween::Fade(_dim2, 0, 0.25f).OnComplete(this, [this] { _dim2->Object()->SetActive(false); });
    Tween::Kill(gift);
    // Finishes 0.2 seconds before the jump does, so the gift has vanished by the time it arrives.
    Tween::Scale(gift, 0, 0.8f);
    Extension::Play("contents_daily_get");
    _particles[GIFT_RAYS]->SetActive(false);
    if (_rewardIndex == 0) Extension::Play("narr_kitten_17");
    co_await Tween::Jump(gift, toy->Object()->Position(), 1, 1, 1);

    UIManager::Instance()->AbsoluteUI->OpenAttendancy(false);
    MObjectPool::Recycle(this);
    PlayEffect("contents_select/08_mini_spread_burst", toy->Object()->Position());
    // Holds the toy and not the popup, which is recycled already. IsOpen is asked again because
    // the box may have opened since its bounce was stopped.
    const auto breatheAgain = [toy] {
        if (!toy->IsOpen()) toy->BoxBounceLoop(true);
    };
    DCommon::Tween_Object_Scaling(toy->Object(), 1, 0, 0.05f, {toy, breatheAgain});
}

}  // namespace Tuvani::Velvetpaw
