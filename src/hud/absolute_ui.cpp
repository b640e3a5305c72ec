/*
 * Brings the HUD's buttons in and out according to the player's saved progress, and makes them
 * call for attention. Init hides everything and then opens what has been earned; there the Open
 * methods attach the tap handlers, while the later reveals of those buttons only restore
 * visibility, size and enabled state. The lit particle on an icon doubles as the sign that an
 * alarm or a reminder is on. The tutorials share one dim and one remembered parent, so a lifted
 * button has to be put back before another is lifted.
 */
#include "hud/absolute_ui.h"

#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/common/geometry.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/records/date_time.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/clock_text.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/jelly_ui.h"
#include "hud/popups/game_list_popup_ui.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr int STUDIO_TOY_ID = 5;         // it brings the album
constexpr float BACK_BUTTON_ROOM = 124;  // pixels

constexpr float ICON_SECONDS = 0.5f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.25f;

constexpr const char* gamealarmKey = "gameAlarm";
constexpr const char* gamecatKey = "catAlarm";
constexpr float ALARM_SECONDS = 5;
constexpr float REMINDER_INTERVAL = 10;
constexpr float REMINDER_SECONDS = 2;

constexpr float DIM_ALPHA = 0.65f;
constexpr float UNFOCUSED_ALPHA = 0.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr int PULSE_LEGS_A_CALL = 4;

bool OwnsCat(int id) { return UserControl::UserData().userCatData.Confirm(id); }

// A missing record of the cat counts as not grown, so Init then opens neither the jelly nor the
// coin box.
bool IsFirstCatGrown() {
    const Ref<CatData> cat = UserControl::UserData().userCatData.GetCatData(0);
    return cat && cat->level >= GROWN_LEVEL;
}

bool IsAlbumOpen() {
    const Ref<ToyData> studio = UserControl::UserData().ContentSelectData.GetToyData(STUDIO_TOY_ID);
    return studio && studio->IsOpen;
}

bool HasAttendanceStarted() { return UserControl::UserData().AttendancyData._AttendancyInfo.lastIndex > 0; }

bool IsInAWorld() {
    const std::string& scene = DSceneLoadManager::Instance()->CurrentSceneName;
    return scene == GameData::ContentSelectInsideScene || scene == GameData::ContentSelectOutsideScene;
}

// Relies on the icon being the element's first child. Flourishes scale this child and pulses scale
// the button above it, so the two do not compete for one scale.
Ref<SceneObject> IconOf(Ref<SceneObject> element) { return element->Child(0); }

void ScaleIn(Ref<SceneObject> icon) { Tween::Scale(icon, 1, ICON_SECONDS).From(0).SetEase(Ease::OutBack); }

/// Shrinks the elements' icons, and then hides the elements.
void Dismiss(const std::vector<Ref<SceneObject>>& elements, Action onGone = {}) {
    // The tweens run side by side for equal times, so the completion of the last one stands for
    // them all. The list must not be empty, as back() needs an element. The callback holds its own
    // copy of the list because it runs after this call has ended.
    Tween last;
    for (const auto& element : elements)
        last = Tween::Scale(IconOf(element), 0, ICON_SECONDS).From(1).SetEase(Ease::InBack);
    last.OnComplete(elements.back(), [elements, onGone] {
        for (const auto& element : elements) element->SetActive(false);
        onGone();
    });
}

/// Shows an element in working order, whatever check mode has left of it.
void Reveal(Ref<Component> element, bool ignoreTween = false) {
    element->Object()->SetActive(true);
    element->SetEnabled(true);
    // Dismiss leaves the icon at scale 0, and without the tween nothing else here would bring it
    // back.
    IconOf(element->Object())->SetLocalScale(1);
    if (!ignoreTween) ScaleIn(IconOf(element->Object()));
}

void RevealWithBurst(Ref<Component> element, bool ignoreTween) {
    Reveal(element, ignoreTween);
    if (!ignoreTween) PlayEffect("contents_select/02_mini_spread_burst", element->Object()->Position());
}

/// One tap does one thing, however often the button has been opened.
void SetTapAction(Ref<DCustomUIButton> button, Action action) {
    // Handlers are removed by owner, not by function, so this has to run before the same owner
    // adds a second one, as CoTutorialSherbet does with EndCatTutorial.
    button->onComplete.Remove(action.GetOwner());
    button->onComplete.Add(action);
}

// An endless beat: 0.5 s up to 1.2 and 0.5 s back, one second in all. An earlier tween is killed
// first, or two would set the same scale. It goes on until something kills it.
Tween StartPulse(Ref<DCustomUIButton> button) {
    Tween::Kill(button->Object());
    return Tween::Scale(button->Object(), PULSE_SCALE, PULSE_SECONDS).From(1).SetLoops(-1, LoopType::Yoyo);
}

// Killing the beat leaves the button at some size between 1 and 1.2, so a short tween takes it
// back to 1.
void StopPulse(Ref<DCustomUIButton> button, float seconds = SETTLE_SECONDS) {
    Tween::Kill(button->Object());
    Tween::Scale(button->Object(), 1, seconds);
}

// Pulse and particle start together and end together after `seconds`; 5 s gives five beats. The id
// lets AllParticleStop cancel the delayed end.
void RaiseAlarm(Ref<DCustomUIButton> button, Ref<SceneObject> particle, const char* id, float seconds) {
    StartPulse(button);
    particle->SetActive(true);
    Tween::DelayedCall(button, seconds, [button, particle] {
        // The child may have answered already, and then there is no beat left to stop.
        if (Tween::IsTweening(button->Object())) StopPulse(button);
        particle->SetActive(false);
    }).SetId(id);
}

/// The child has answered the alarm, if there was one.
void AnswerAlarm(Ref<DCustomUIButton> button, Ref<SceneObject> particle) {
    if (!particle->IsActive()) return;
    // The particle may be lit by RemindOfGames, which starts no pulse, hence this second test.
    if (Tween::IsTweening(button->Object())) StopPulse(button, PULSE_SECONDS);
    particle->SetActive(false);
}

void SetUsable(Ref<CanvasGroup> group, bool usable) { UIManager::Instance()->SetInteractionCanvasGroup(group, usable); }

}  // namespace

REGISTER_COMPONENT(AbsoluteUI);

void AbsoluteUI::Describe(Fields& fields) {
    fields("coinBoxUI", _coinBoxUI)("jellyUI", _jellyUI)("catBtn", _catBtn)("gameBtn", _gameBtn);
    fields("attendancyBtn", _attendancyBtn)("albumBtn", _albumBtn)("kitchenBtn", _kitchenBtn);
    fields("albumTimeText", _albumTimeText)("canvasGroups", _canvasGroups)("dim", _dim);
    fields("gameIconParticle", _gameIconParticle)("catIconParticle", _catIconParticle)("tailParticle", _tailParticle);
}

Ref<SceneObject> AbsoluteUI::CatBtnTrasnform() const { return _catBtn->Object(); }
Ref<SceneObject> AbsoluteUI::AlbumIconTransform() const { return IconOf(_albumBtn->Object())->Child(0); }
Vec2 AbsoluteUI::AlbumIconPosition() const { return AlbumIconTransform()->Position(); }

AbsoluteUI::Objects AbsoluteUI::PlayButtons() const {
    return {_attendancyBtn->Object(), _jellyUI->Object(), _albumBtn->Object(), _catBtn->Object(), _gameBtn->Object()};
}

// Release comes first, so that a second Init leaves no old reminder running. The elements are
// hidden before the earned ones open, which also lets OpenAttendancy past its check for an active
// button. What opens here appears at once, with neither tween nor burst.
void AbsoluteUI::Init() {
    Release();
    RectTransformFullStretch();
    for (const auto& button : PlayButtons()) button->SetActive(false);
    _kitchenBtn->Object()->SetActive(false);
    _coinBoxUI->Object()->SetActive(false);

    if (IsFirstCatGrown()) {
        OpenJelly(true);
        OpenCoinBox(true);
    }
    if (OwnsCat(1)) OpenCatList(true);
    if (OwnsCat(2)) OpenGame(true);
    if (IsAlbumOpen()) OpenAlbum(true);
    if (HasAttendanceStarted()) OpenAttendancy(true);

    MTest::AddButton(
        "UI@NewGameAlarm",
        {this, [this] { NewGameAlarm(0, UserControl::UserData().userCatData.GetCatData(CAT_TYPE::strawberry)); }});
}

void AbsoluteUI::Release() {
    GameAutoAlarmOff();
    // This is what ends RunAlbumClock, whose loop has no exit of its own.
    StopAllSteps();
}

void AbsoluteUI::Refresh() { _coinBoxUI->Refresh(); }

void AbsoluteUI::OpenJelly(bool ignoreTween) { RevealWithBurst(_jellyUI, ignoreTween); }

// The whole counter is scaled here, not its icon as in Reveal.
void AbsoluteUI::OpenCoinBox(bool ignoreTween) {
    _coinBoxUI->Object()->SetActive(true);
    if (!ignoreTween) ScaleIn(_coinBoxUI->Object());
    _coinBoxUI->Init();
}

void AbsoluteUI::OpenCatList(bool ignoreTween) {
    Reveal(_catBtn, ignoreTween);
    SetTapAction(_catBtn, {this, &AbsoluteUI::OnClickCat});
}

// Opening again must not stack handlers, so the old ones go first. RemoveAll on onComplete also
// drops what GameBtnTutorial has added, so that call has to follow this one. On onRelease only
// this HUD's handler goes, and those of other owners stay.
void AbsoluteUI::OpenGame(bool ignoreTween) {
    RevealWithBurst(_gameBtn, ignoreTween);
    _gameBtn->onPress.RemoveAll();
    _gameBtn->onRelease.Remove(this);
    _gameBtn->onComplete.RemoveAll();

    // A press ends the reminders and the release starts them afresh, so the next twinkle is due a
    // full 10 s after the child lets go. Outside the two world scenes they stay off. The direct
    // call at the end starts them without waiting for a touch.
    const Action remindInAWorld{this, [this] {
                                    if (IsInAWorld()) GameAutoAlarm();
                                }};
    _gameBtn->onPress.Add(this, &AbsoluteUI::GameAutoAlarmOff);
    _gameBtn->onRelease.Add(remindInAWorld);
    _gameBtn->onComplete.Add(this, &AbsoluteUI::OnClickGame);
    remindInAWorld();
}

void AbsoluteUI::OpenAlbum(bool ignoreTween) {
    RevealWithBurst(_albumBtn, ignoreTween);
    SetTapAction(_albumBtn, {this, &AbsoluteUI::OnClickAlbum});
    Run(RunAlbumClock());
}

void AbsoluteUI::OpenAttendancy(bool ignoreTween) {
    // The other Open methods can play their flourish again on a second call; this one does nothing
    // while the button is showing.
    if (_attendancyBtn->Object()->IsActive()) return;
    RevealWithBurst(_attendancyBtn, ignoreTween);
    SetTapAction(_attendancyBtn, {this, [] { UIManager::Instance()->ShowAttendancyPopupUI_Show(); }});
}

Task AbsoluteUI::RunAlbumClock() {
    while (true) {
        _albumTimeText->text = ClockText();
        co_await Seconds(1);
    }
}

void AbsoluteUI::OnClickCat() {
    AnswerAlarm(_catBtn, _catIconParticle);
    FirebaseManager::Instance()->ContentsClick("cat_list");
    UIManager::Instance()->ShowCatListPopupUI();
}

void AbsoluteUI::OnClickGame() {
    AnswerAlarm(_gameBtn, _gameIconParticle);
    FirebaseManager::Instance()->ContentsClick("minigame_icon");
    UIManager::Instance()->ShowGameListPopupUI();
}

void AbsoluteUI::OnClickAlbum() {
    FirebaseManager::Instance()->ContentsClick("album");
    ContentSelectManager::Instance()->SceneChangeData.SetType(CAT_TYPE::none, TOY_TYPE::none, SCENE_TYPE::album);
    DSceneLoadManager::Instance()->SceneLoad(GameData::AlbumScene, true, ScreenEffectType::Object);
}

void AbsoluteUI::OnlyCoinBox() {
    for (const auto& button : PlayButtons()) button->SetActive(false);
    _kitchenBtn->Object()->SetActive(false);
    _coinBoxUI->Object()->SetActive(true);
    _coinBoxUI->Object()->SetLocalX(BACK_BUTTON_ROOM);  // such a scene has its back button in the corner
}

// The buttons are disabled before their icons shrink, so that they take no tap in that half
// second. The reminders stop as well, since they would light a button that is going away. The back
// button comes in once the others are hidden. The coin counter is not among the PlayButtons and
// stays.
void AbsoluteUI::OnCheckMode(Action oncompleted, bool) {
    _jellyUI->SetInteraction(false);
    for (const auto& button : {_albumBtn, _catBtn, _gameBtn, _attendancyBtn}) button->SetEnabled(false);
    GameAutoAlarmOff();

    Dismiss(PlayButtons(), {this, [this, oncompleted] {
                                Reveal(_kitchenBtn);
                                _kitchenBtn->onComplete.Add(this, [this, oncompleted] {
                                    _kitchenBtn->onComplete.RemoveAll();
                                    oncompleted();
                                });
                            }});
}

// The back button shrinks away first. The rest returns through Reveal, which enables again what
// OnCheckMode disabled, and the reminders stopped there start anew.
void AbsoluteUI::OffCheckMode() {
    Dismiss({_kitchenBtn->Object()}, {this, [this] {
                                          if (IsFirstCatGrown()) {
                                              Reveal(_gameBtn);
                                              GameAutoAlarm();
                                          }
                                          RevealEarnedButtons();
                                      }});
}

// Takes the coin counter and the back button along, unlike OnCheckMode, and hides the elements
// without disabling them.
void AbsoluteUI::ButtonHideAll() {
    Objects elements = PlayButtons();
    elements.insert(elements.end(), {_coinBoxUI->Object(), _kitchenBtn->Object()});
    Dismiss(elements);
}

void AbsoluteUI::ButtonShowAll() {
    Reveal(_coinBoxUI);
    Reveal(_gameBtn);
    RevealEarnedButtons();
}

// The cat button returns unconditionally, the others by saved progress. Reveal enables the jelly's
// component, but OnCheckMode switched off its interaction separately, so that needs its own call.
// The games button is left to the callers.
void AbsoluteUI::RevealEarnedButtons() {
    Reveal(_catBtn);
    if (IsFirstCatGrown()) {
        Reveal(_jellyUI);
        _jellyUI->SetInteraction(true);
    }
    if (IsAlbumOpen()) Reveal(_albumBtn);
    if (HasAttendanceStarted()) Reveal(_attendancyBtn);
}

// Stops a running timer first, so that two never tick together; calling it again starts the 10 s
// anew.
void AbsoluteUI::GameAutoAlarm() {
    GameAutoAlarmOff();
    _timerdisposable = Stream::Interval(this, REMINDER_INTERVAL, [this] { RemindOfGames(); });
}

// Without a timer it returns before touching the particle, so one lit by an alarm stays on.
void AbsoluteUI::GameAutoAlarmOff() {
    if (!_timerdisposable) return;
    _timerdisposable.Dispose();
    _gameIconParticle->SetActive(false);
}

// Skips its turn while the game list is open or the particle is already lit: the switch-off after
// 2 s would otherwise cut short an alarm meant to last 5 s.
void AbsoluteUI::RemindOfGames() {
    const auto list = UIManager::Instance()->UICanvas()->Object()->GetComponentInChildren<GameListPopupUI>();
    if (list || _gameIconParticle->IsActive()) return;
    _gameIconParticle->SetActive(true);
    DCommon::DelayCallback(REMINDER_SECONDS, {this, [this] { _gameIconParticle->SetActive(false); }});
}

// Without a cat, or when no model of it is found, the alarm starts at once. Otherwise the trail
// starts one unit above the cat, rises one more in 0.5 s and takes 1 s to jump to its parent's
// origin, so the alarm follows after 1.5 s. An earlier flight is killed first, as it would go on
// moving the same object.
void AbsoluteUI::NewGameAlarm(int, Ref<CatData> catData) {
    _tailParticle->SetActive(false);
    const Ref<CatModel> cat = catData ? CatManager::Instance()->GetCatModel(catData->type) : nullptr;
    if (!cat) return OnGameAlarm(ALARM_SECONDS);

    // The trail's parent is scaled so that its local units are the world's.
    Tween::Kill(_tailParticle);
    _tailParticle->SetPosition(cat->Object()->Position() + Vec2(0, 1));
    _tailParticle->SetActive(true);
    Sequence::Create(_tailParticle)
        .Append(Tween::LocalMoveY(_tailParticle, 1, 0.5f).SetRelative())
        .Append(Tween::LocalJump(_tailParticle, {0, 0}, 1, 1, 1))
        .OnComplete(this, [this] {
            _tailParticle->SetActive(false);
            OnGameAlarm(ALARM_SECONDS);
        });
}

// Activates the button but attaches no handlers; that is left to OpenGame.
void AbsoluteUI::OnGameAlarm(float duration) {
    _gameBtn->Object()->SetActive(true);
    Extension::Play("contents_game_icon");
    RaiseAlarm(_gameBtn, _gameIconParticle, gamealarmKey, duration);
}

// Unlike OnGameAlarm, this does not activate the button, so it is seen only if the button is
// already showing.
void AbsoluteUI::NewCatAlarm() {
    Extension::Play("narr_kitten_14");
    Extension::Play("contents_cat_icon");
    RaiseAlarm(_catBtn, _catIconParticle, gamecatKey, ALARM_SECONDS);
}

// Cancelling the delayed calls by id also cancels the end of the pulse that they would have
// brought, so the pulses are stopped here directly. Killing the trail keeps its completion from
// raising the game alarm.
void AbsoluteUI::AllParticleStop() {
    Tween::KillId(gamealarmKey);
    Tween::KillId(gamecatKey);
    StopPulse(_catBtn);
    StopPulse(_gameBtn);
    Tween::Kill(_tailParticle);
    _tailParticle->SetActive(false);
    HideIconParticles();
    // Later alarms can still switch a particle on. Late updates follow the frame's ordinary
    // updates, so one lit there goes out again in the same frame.
    Stream::EveryLateUpdate(this, [this] { HideIconParticles(); });
}

void AbsoluteUI::HideIconParticles() {
    _gameIconParticle->SetActive(false);
    _catIconParticle->SetActive(false);
}

// `index` must lie within the list, or at() throws std::out_of_range. The list has to follow the
// order of the index constants: CAT_GROUP is 3, so it needs at least four groups.
void AbsoluteUI::OnlyOneActiveButton(int index) {
    for (const auto& group : _canvasGroups) SetUsable(group, group == _canvasGroups.at(index));
}

void AbsoluteUI::CatBtnFocus() {
    OnlyOneActiveButton(CAT_GROUP);
    // Reads the `interactable` that the call before has just set, so the order matters: the cat's
    // group fades to 1 and the others to 0.5.
    for (const auto& group : _canvasGroups) Tween::Fade(group, group->interactable ? 1 : UNFOCUSED_ALPHA, FADE_SECONDS);
}

void AbsoluteUI::CatBrnFocusReset() {
    for (const auto& group : _canvasGroups) {
        SetUsable(group, true);
        Tween::Fade(group, 1, FADE_SECONDS);
    }
}

Task AbsoluteUI::CoTutorialSherbet() {
    if (!_catBtn->Object()->IsActive()) {
        Extension::Play("contents_button_appear");
        OpenCatList(false);
    }
    _dim->Object()->SetActive(true);
    co_await Tween::Fade(_dim, DIM_ALPHA, FADE_SECONDS);

    Extension::Play("contents_cat_button_guide");
    Lift(_catBtn->Object());
    _catIconParticle->SetActive(true);
    // A step is one leg of the beat, 0.5 s long. The guide sounds at the start and then on legs 4,
    // 8 and so on, which is every 2 s.
    StartPulse(_catBtn).OnStepComplete(this, [legs = 0]() mutable {
        if (++legs % PULSE_LEGS_A_CALL == 0) Extension::Play("contents_cat_button_guide");
    });
    // OnClickCat stays attached, so the same tap opens the cat list and ends the tutorial. The
    // subscription is kept so that EndCatTutorial can take off this handler alone.
    _catTutorialTap = _catBtn->onComplete.Add(this, &AbsoluteUI::EndCatTutorial);
}

void AbsoluteUI::EndCatTutorial() {
    _catTutorialTap.Dispose();
    _catIconParticle->SetActive(false);
    StopPulse(_catBtn);
    // The button is a child of the dim by now, so it goes back to its parent before the dim is
    // switched off; the other way round it would vanish too. Waiting for the fade keeps it above
    // the dim to the end.
    Tween::Fade(_dim, 0, SETTLE_SECONDS).OnComplete(this, [this] {
        PutBack(_catBtn->Object());
        _dim->Object()->SetActive(false);
    });
}

// The dim becomes the last sibling, to lie over the rest of the HUD, and the button joins it as
// its child. A fade still running on it is killed, or both would set its alpha. `onclick` runs in
// addition to OnClickGame.
void AbsoluteUI::GameBtnTutorial(Action onclick) {
    _dim->Object()->SetAsLastSibling();
    _dim->Object()->SetActive(true);
    Lift(_gameBtn->Object());
    Tween::Kill(_dim);
    Tween::Fade(_dim, DIM_ALPHA, FADE_SECONDS).From(0);
    _gameBtn->onComplete.Add(onclick);
}

// Undoes Lift only; the dim stays as it is.
void AbsoluteUI::GameBtnResetParent() { PutBack(_gameBtn->Object()); }

// There is room for one parent, so a second Lift before PutBack would lose where the first button
// belongs. The parent is noted before SetParent changes it.
void AbsoluteUI::Lift(Ref<SceneObject> button) {
    _tempTransform = button->Parent();
    button->SetParent(_dim->Object());
    // The dim stretches over the screen, and the button's own anchors would take it elsewhere in another shape.
    _lifted = DCommon::StayOn(button, _tempTransform);
}

// Ends the hold on the old place before moving the button. The button lands on its parent's
// origin, so only one that belongs there can be lifted.
void AbsoluteUI::PutBack(Ref<SceneObject> button) {
    _lifted.Dispose();
    button->SetParent(_tempTransform);
    button->SetLocalPosition({0, 0});  // the window may have changed its shape meanwhile
}

}  // namespace Tuvani::Velvetpaw
