/*
 * Shows one photo large by moving the slot's own image into a frame, and later returns it. Borrow
 * remembers the image, its parent and the slot's position; GiveBack undoes this and hides the
 * frame. A tapped photo grows out of its slot and waits for Close or Delete. A new photo pops up
 * in the middle and goes to its slot by itself, while the older ones slide on.
 */
#include "rooms/album/album_ui_focus.h"

#include "engine/ui/image.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "hud/ui_manager.h"
#include "rooms/album/album_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 ZOOMED_POSITION{0, 28};
constexpr float SLOT_SCALE = 0.3f;
constexpr float OVERSHOOT = 1.2f;
constexpr float DIM_ALPHA = 0.5f;
constexpr float DIM_SECONDS = 0.5f;
constexpr float DELETE_DELAY = 0.5f;

constexpr float REVEAL_SECONDS = 0.5f;
constexpr float ADMIRING_SECONDS = 2;
constexpr float SHIFT_DELAY = 2.3f;

}  // namespace

REGISTER_COMPONENT(AlbumUIFocus);

void AlbumUIFocus::Describe(Fields& fields) {
    fields("focusTransform", _focusTransform)("maskTransform", _maskTransform)("dim", _dim)("albumUI", _albumUI);
    fields("deleteBtn", _deleteBtn)("closeBtn", _closeBtn)("duration", _duration)("focusDuration", _focusDuration);
}

void AlbumUIFocus::Init(int index, Ref<RectTransform> target, Vec2 position) {
    Borrow(target, position);
    Extension::Play("album_photo_zoom");
    _closeBtn->onClick.Add(this, &AlbumUIFocus::Close);
    // The slot's index is bound to this opening; Borrow has removed the handlers of the one
    // before.
    _deleteBtn->onClick.Add(this, [this, index] { Delete(index); });

    const Ref<SceneObject> frame = _focusTransform->Object();
    Tween::Kill(frame);
    frame->SetPosition(position);
    // The growth takes half as long again as the move: 0.525 against 0.35 seconds with the default
    // duration. The buttons therefore appear while the frame is still settling.
    Tween::Scale(frame, 1, 1.5f * _focusDuration).From(SLOT_SCALE).SetEase(Ease::OutBack, OVERSHOOT);
    Tween::AnchoredMove(frame, ZOOMED_POSITION, _focusDuration).SetEase(Ease::Flash).OnComplete(this, [this] {
        ButtonScaleShow();
    });
}

void AlbumUIFocus::OnFirstNewImageFocus(Ref<RectTransform> target, Vec2 position) {
    Borrow(target, position);
    Extension::Play("album_last_photo");
    DEffectManager::Instance()->PlayInatantiate("reward/01_full_pop");

    _focusTransform->SetAnchoredPosition(ZOOMED_POSITION);
    Tween::Scale(_focusTransform->Object(), 1, REVEAL_SECONDS)
        .From(0)
        .SetEase(Ease::OutBack, OVERSHOOT)
        .OnComplete(this, [this] {
            // Both waits start together. With the default duration the frame leaves after 2
            // seconds and lands at 2.35, so the older photos start to slide just before it
            // arrives.
            DCommon::DelayCallback(SHIFT_DELAY, {this, [this] { _albumUI->NewItemTweenSwift(); }});
            ShrinkToSlot(ADMIRING_SECONDS)
                .OnStart({this, [] { Extension::Play("album_last_photo_move"); }})
                .OnComplete(this, [this] {
                    GiveBack();
                    const auto ui = UIManager::Instance();
                    // Ends the pause that AlbumUI::ShowAlbum began; without this the UI would stay
                    // dead to touches.
                    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), true);
                });
        });
}

void AlbumUIFocus::Close() {
    Extension::Play("album_photo_x");
    Extension::Play("album_photo_zoom_out");
    Release();
    // The steps follow one another: the buttons vanish, the frame shrinks, and only then does the
    // image go back to its slot.
    ButtonScaleHide().OnComplete(this, [this] { ShrinkToSlot(0).OnComplete(this, [this] { GiveBack(); }); });
}

void AlbumUIFocus::Delete(int index) {
    Extension::Play("album_photo_delete");
    Release();
    ButtonScaleHide();
    DCommon::DelayCallback(DELETE_DELAY, {this, [this, index] {
                                              // The image must be back in its slot before
                                              // DeleteAlbum fills the slots again. The delay lets
                                              // the buttons shrink first, which takes the same 0.5
                                              // seconds by default.
                                              GiveBack();
                                              _albumUI->DeleteAlbum(index);
                                          }});
}

// Called before the closing tweens, so that a second tap cannot close or delete again while they
// run.
void AlbumUIFocus::Release() {
    Fade(false);
    for (const auto& button : Buttons()) {
        button->SetEnabled(false);
        button->onClick.RemoveAll();
    }
}

void AlbumUIFocus::Fade(bool dimmed) { Tween::Fade(_dim, dimmed ? DIM_ALPHA : 0, DIM_SECONDS); }

// Holds one photo at a time: the remembered image and parent are overwritten, so GiveBack must
// come before the next call.
void AlbumUIFocus::Borrow(Ref<RectTransform> target, Vec2 position) {
    Object()->SetActive(true);
    _focusTransform->Object()->SetActive(true);
    Fade(true);
    for (const auto& button : Buttons()) {
        button->SetEnabled(false);
        button->onClick.RemoveAll();
        button->Object()->SetLocalScale(0);
    }

    _target = target;
    _position = position;
    // Must be read before the image moves, or the way back is lost.
    _initParent = target->Object()->Parent();
    target->Object()->SetParent(_maskTransform, Keep::Local);
    // Fits the image to its new parent, whose size differs from the slot's.
    DCommon::Stretch(target);
}

Tween AlbumUIFocus::ShrinkToSlot(float delay) {
    const Ref<SceneObject> frame = _focusTransform->Object();
    // A zoom that is still running would pull the frame the other way.
    Tween::Kill(frame);
    Tween::Scale(frame, SLOT_SCALE, _focusDuration).SetEase(Ease::InBack, OVERSHOOT).SetDelay(delay);
    // Scale and move share delay and duration, so the end of this tween stands for both.
    return Tween::Move(frame, _position, _focusDuration).SetEase(Ease::Flash).SetDelay(delay);
}

void AlbumUIFocus::GiveBack() {
    _target->Object()->SetParent(_initParent, Keep::Local);
    DCommon::Stretch(_target);
    _focusTransform->Object()->SetActive(false);
    Object()->SetActive(false);
}

void AlbumUIFocus::ButtonScaleShow() {
    for (const auto& button : Buttons()) {
        button->SetEnabled(true);
        Tween::Scale(button->Object(), 1, _duration).From(0).SetEase(Ease::OutBack, OVERSHOOT);
    }
}

Tween AlbumUIFocus::ButtonScaleHide() {
    Tween last;
    for (const auto& button : Buttons())
        last = Tween::Scale(button->Object(), 0, _duration).SetEase(Ease::InBack, OVERSHOOT);
    // The buttons shrink for the same time, so whoever waits for the last has waited for both.
    return last;
}

}  // namespace Tuvani::Velvetpaw
