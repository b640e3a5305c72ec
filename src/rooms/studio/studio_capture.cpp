/*
 * Runs the studio's photo from the first pop of the frame to the end of the scene. Once shown, the
 * frame patrols by itself until a press inside it, and from then on the finger drags it. Releasing
 * the finger on the shutter saves a picture, and the flash, the card and its flight into the album
 * follow. These steps are chained through tween completions, so a tween that never completes stops
 * the chain there. A successful save and a failed one take different paths, but both lead to the
 * studio scene's OnEnd.
 */
#include "rooms/studio/studio_capture.h"

#include <array>

#include "data/d_game_key_bundle.h"
#include "devtools/test_menu/m_test.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/tween/smooth_damp.h"
#include "engine/ui/text.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/resolution/resolution_manager.h"
#include "hud/clock_text.h"
#include "rooms/photos/capture_camera.h"
#include "rooms/photos/photo_store.h"
#include "rooms/studio/studio_content.h"
#include "rooms/studio/studio_scene.h"
#include "services/localize/translated.h"
#include "services/popup/popup_base.h"
#include "services/popup/popup_extension.h"
#include "services/popup/popup_manager.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float POP_SECONDS = 0.5f;

/// Right, bottom, left, and back to the top, where it begins. Each lies beyond the frame's reach.
constexpr std::array PATROL{Vec2(5, 0), Vec2(0, -5), Vec2(-5, 0), Vec2(0, 5)};
// Four legs at 5 seconds each make a round of 20 seconds.
constexpr float PATROL_LEG_SECONDS = 5;
constexpr float FOLLOW_SECONDS = 0.25f;
constexpr float PRESSED_SHUTTER_SCALE = 1.2f;
constexpr float FLASH_SECONDS = 0.5f;

constexpr Vec2 CARD_POSITION{0, 0.3f};
constexpr float CARD_DELAY = 0.1f;
constexpr float CARD_POP_SECONDS = 0.75f;
constexpr float CARD_OVERSHOOT = 2.2f;
constexpr float ALBUM_OVERSHOOT = 1.2f;
constexpr float ADMIRING_SECONDS = 1;
constexpr float FILED_CARD_SCALE = 0.1f;
constexpr float CARD_SHRINK_SECONDS = 0.8f;
constexpr float JUMP_HEIGHT = 1;
constexpr float JUMP_SECONDS = 1;
constexpr float BACKDROP_FADE_SECONDS = 0.15f;
constexpr float ALBUM_SQUASH_SECONDS = 0.05f;
constexpr float FAREWELL_SECONDS = 1.5f;

// The key is written as soon as the line starts, so later photos pass in silence. Other narration
// is stopped first so that two voices don't overlap.
void PraiseFirstPhoto() {
    if (Prefs::HasKey(DGameKeyBundle::StudioCaptureFirst)) return;
    SoundManager::Instance()->StopAllNarr();
    Extension::Play("narr_kitten_36");
    Prefs::SetInt(DGameKeyBundle::StudioCaptureFirst, 1);
}

}  // namespace

REGISTER_COMPONENT(StudioCapture);
REGISTER_COMPONENT(StudioCaptureCamera);

void StudioCapture::Describe(Fields& fields) {
    DTouchEventHandler::Describe(fields);
    fields("bg", _bg)("studioContent", _studioContent)("studioScene", _studioScene)("maskTransform", _maskTransform);
    fields("shutterSK", _shutterSK)("buttonInput", _buttonInput)("captureCamera", _captureCamera)("light", _light);
    fields("captured", _captured)("frame", _frame)("album", _album)("albumTimeText", _albumTimeText);
    fields("boundaryCapture", _boundaryCapture);
}

// The screen's box comes from this object rather than from Describe. WithinScreen writes to it, so
// Init has to run before AppearShutter.
void StudioCapture::Init() {
    _boundaryScreen = GetComponent<BoxCollider>();
    MTest::AddButton("자동 움직임 리스트 구하기", {this, &StudioCapture::LogPatrol});
}

void StudioCapture::LogPatrol() const {
    for (const Vec2& point : PATROL)
        Log::Info("The frame patrols by ({}, {})", WithinScreen(point).x, WithinScreen(point).y);
}

// Capture calls this, and StudioContent's Release may call it again, so it has to work when
// nothing is left to stop or close.
void StudioCapture::Release() {
    SetEnable(false);
    _initMoveSequence.Kill();
    CloseSaveError();  // popups outlive scenes, and the back key leaves without answering this one
}

// GameRealSize counts from the middle of the screen to its edges, hence the doubling: (8, 5) gives
// a box of 16 by 10. The box is measured anew at each call.
Vec2 StudioCapture::WithinScreen(Vec2 framePosition) const {
    _boundaryScreen->size = 2.0f * ResolutionManager::Instance()->GameRealSize();  // a window may change its shape
    return DCommon::GetBoxBoundaryMovePosition(_boundaryCapture, _boundaryScreen, framePosition);
}

// The frame starts at the last patrol point, so the first leg sets out from the same place as in
// every later round. Touch is enabled after the pop, together with the patrol.
void StudioCapture::AppearShutter() {
    Extension::Play("narr_kitten_35");
    Object()->SetActive(true);
    Extension::Play("studio_photo_tool");
    _maskTransform->SetPosition(WithinScreen(PATROL.back()));
    Tween::Scale(_maskTransform, 1, POP_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] {
        StartPatrol();
        SetEnable(true);
        ShowShutter();
    });
}

// The points are fitted to the screen once, while the sequence is built. The loop has no end of
// its own; MovePress or Release kills it.
void StudioCapture::StartPatrol() {
    Sequence patrol = Sequence::Create(this);
    for (const Vec2& point : PATROL) {
        patrol.Append(Tween::Move(_maskTransform, WithinScreen(point), PATROL_LEG_SECONDS).SetEase(Ease::Linear));
    }
    _initMoveSequence = patrol.SetLoops(-1);
}

// The listeners wait for the pop to finish. OnShutterPress kills the button's tweens, so an
// earlier press would cut the pop short.
void StudioCapture::ShowShutter() {
    _shutterSK->SetActive(true);
    _buttonInput->SetActive(true);
    Tween::Scale(_buttonInput->Object(), 1, POP_SECONDS).From(0).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _buttonInput->onPress.Add(this, [this] { OnShutterPress(); });
        _buttonInput->onRelease.Add(this, [this] { OnShutterRelease(); });
    });
}

// A press inside the frame ends the patrol for good, even when it lands on the shutter. A press on
// the shutter does not start a drag, so the frame holds still under the button. With the finger at
// (1, 1) and the frame at (3, 2) the offset is (2, 1), which keeps the frame from jumping to the
// finger.
void StudioCapture::MovePress(Vec2 position) {
    _isPress = false;
    if (!DCommon::ContainsHandPosition(_boundaryCapture, position)) return;
    _initMoveSequence.Kill();
    const bool isOnShutter{Physics::OverlapPoint(position, LayerMask::Of({TouchManager::LAYER_TARGET_C}))};
    _isPress = !isOnShutter;
    _offset = _maskTransform->Position() - position;
}

// Each call takes one smoothed step towards the wanted place. _refVec has to survive between
// calls, because it carries the speed reached so far.
void StudioCapture::MoveDrag(Vec2 position) {
    if (!_isPress) return;
    const Vec2 wanted = WithinScreen(position + _offset);
    _maskTransform->SetPosition(SmoothDamp(_maskTransform->Position(), wanted, _refVec, FOLLOW_SECONDS));
}

void StudioCapture::OnShutterPress() {
    Tween::Kill(_buttonInput->Object());
    Tween::Scale(_buttonInput->Object(), PRESSED_SHUTTER_SCALE, POP_SECONDS).From(1);
}

// The button shrinks back in either case, but sliding off it before letting go takes no photo.
void StudioCapture::OnShutterRelease() {
    Tween::Kill(_buttonInput->Object());
    Tween::Scale(_buttonInput->Object(), 1, POP_SECONDS);
    if (!DCommon::ContainsHandPosition(_buttonInput->TouchCollider())) return;
    Extension::Play("studio_photo_shutter");
    Capture({this, &StudioCapture::Flash});
}

// IsCaptured goes first and silences the voices of the posing cats. Release has to come before the
// save: it holds the frame still, and after a failure it would close the error popup. The frame is
// hidden only after the save, since it carries the camera. When the save throws, oncompleted is
// not run.
void StudioCapture::Capture(Action oncompleted) {
    _studioContent->IsCaptured = true;
    Release();
    _captureCamera->Object()->SetActive(true);
    try {
        _captureCamera->SaveCanvasByCamera();
    } catch (const std::exception&) {
        Log::CurrentException();
        return ShowSaveError();
    }
    _maskTransform->SetActive(false);
    oncompleted();
}

void StudioCapture::ShowSaveError() {
    const auto leave = [this] {
        CloseSaveError();
        _studioScene->OnEnd();
    };
    _errorPopup = PopupManager::Instance()->GetExtension().CreateNoMemory(Translated("album_error"),
                                                                          Translated("confirm"), {this, leave});
    if (_errorPopup) _errorPopup->SetActiveExitButton(false);  // behind it there is nothing left to do
    Object()->SetActive(false);
}

// DestroyPopup isn't told which popup to close, so it is called only while this one is remembered.
// Clearing the reference first makes a second call do nothing.
void StudioCapture::CloseSaveError() {
    if (std::exchange(_errorPopup, nullptr)) PopupManager::Instance()->DestroyPopup();
}

void StudioCapture::Flash() {
    _light->Object()->SetActive(true);
    Tween::Fade(_light, 0, FLASH_SECONDS).From(1).OnComplete({this, &StudioCapture::ShowPhoto});
}

void StudioCapture::ShowPhoto() {
    _frame->SetActive(true);
    _frame->SetPosition(CARD_POSITION);
    _captured->picture = Core::Util::GetSketchbookLastImage();
    Tween::Scale(_frame, 1, CARD_POP_SECONDS)
        .From(0)
        .SetDelay(CARD_DELAY)
        .SetEase(Ease::OutBack, CARD_OVERSHOOT)
        .OnStart(this,
                 [] { DEffectManager::Instance()->PlayInatantiate("studio/12_full_pop", "studio_photo_particle"); })
        .OnComplete(this, [this] {
            PraiseFirstPhoto();
            FlyIntoAlbum();
        });

    _albumTimeText->text = ClockText();
    _album->SetActive(true);
    Tween::Scale(_album, 1, POP_SECONDS).From(0).SetEase(Ease::OutBack, ALBUM_OVERSHOOT);
}

// Both tweens wait the same second. The shrinking ends at 1.8 seconds and the jump at 2, so the
// card is already small when it lands, and the jump alone leads on to the next step.
void StudioCapture::FlyIntoAlbum() {
    Tween::Scale(_frame, FILED_CARD_SCALE, CARD_SHRINK_SECONDS).SetDelay(ADMIRING_SECONDS);
    Tween::Jump(_frame, _album->Position(), JUMP_HEIGHT, 1, JUMP_SECONDS)
        .SetDelay(ADMIRING_SECONDS)
        .OnStart(this, [] { Extension::Play("studio_photo_in"); })
        .OnComplete({this, &StudioCapture::OnPhotoLanded});
}

// The scene ends 1.5 seconds later, which leaves time for the burst and the 0.15 second fade.
void StudioCapture::OnPhotoLanded() {
    Tween::Fade(_bg, 0, BACKDROP_FADE_SECONDS);
    PlayEffect("studio/13_mini_spread_burst", _frame->Position());
    _frame->SetActive(false);
    DCommon::Tween_Object_Scaling(_album, 1, 0, ALBUM_SQUASH_SECONDS);
    DCommon::DelayCallback(FAREWELL_SECONDS, {this, [this] { _studioScene->OnEnd(); }});
}

}  // namespace Tuvani::Velvetpaw
