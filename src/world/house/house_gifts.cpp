// The house's coin box and its door to the garden.

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/navigation/nav_agent.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/resolution/resolution_manager.h"
#include "hud/absolute_ui.h"
#include "hud/cat_balloon_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"
#include "toys/combine/toy_item_combine.h"
#include "toys/toy_manager.h"
#include "world/balloon/toy_interaction_air_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/house/content_select_inside.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

// The saved state is one of these two numbers or is absent. InitCoinBox reads an absent key as -1,
// which matches neither, so a box that was never armed stays hidden.
constexpr int BOX_ARMED = 0;
constexpr int BOX_OPENED = 1;
constexpr int BOX_LOOKS = 5;
constexpr float BOX_PULSE = 1.05f;
constexpr float COIN_SPRAY_SCALE = 0.7f;

constexpr Vec2 DOOR_BALLOON_POSITION{3767, 120.7f};  // on the world canvas
constexpr float DOOR_EGG_SCALE = 0.8f;
constexpr float DOOR_PRESSED_SCALE = 1.1f;
constexpr float DOOR_PRESS_SECONDS = 0.3f;
constexpr const char* LOCKED_DOOR_NARRATION = "narr_kitten_19";

constexpr float HUD_FADE_SECONDS = 0.5f;
constexpr float PAUSE_BEFORE_PAN = 2;
constexpr float PAN_SECONDS = 2;
constexpr Vec2 DOOR_VIEW{40, 0};
constexpr Vec2 DOORSTEP{37, -2.3f};
constexpr float HURRY = 2.5f;
constexpr float LOCK_SPRINGS_AFTER = 1.95f;
constexpr float DOOR_FADES_FROM = 0.7f;  // as a share of its opening
constexpr float FAREWELL_DELAY = 1.5f;

Picture Icon(std::string_view name) { return DResourceControl::GetAtlas("contentselectAtlas").GetSprite(name); }

CAT_TYPE DoorCat() { return GameData::Instance()->DoorCat(); }

// Draws a look from 0 to 4 the first time and keeps it in the prefs, so the box looks the same at
// each later load. SetCoinBox does not clear the key, so a box armed again keeps its look too.
int CoinBoxLook() {
    using DGameKeyBundle::CoinBoxSpriteIndexKey;
    if (!Prefs::HasKey(CoinBoxSpriteIndexKey)) Prefs::SetInt(CoinBoxSpriteIndexKey, Random::Range(0, BOX_LOOKS));
    return Prefs::GetInt(CoinBoxSpriteIndexKey);
}

void SilenceHouse() {
    const auto ui = UIManager::Instance();
    ui->World_VisibleItemClose();
    ui->CreateBlock(false);
    ui->AbsoluteUI->AllParticleStop();
    ContentSelectManager::Instance()->SetTouchInteraction(false);
    DEffectManager::Instance()->ParticleAllDestroy();
    // The music must start after StopAll, which would otherwise cut it off as well.
    SoundManager::Instance()->StopAll();
    Extension::Play("bgm_unlock");
    // The automatic balloons go off before the open ones are hidden, so that none comes up again
    // behind the call.
    CatManager::Instance()->AutoShowCatBalloon(false);
    CatManager::Instance()->CatBalloonHideAll();
}

/// Sparks that follow the padlock as it drops.
void SparkleAtLock() {
    constexpr float HANGS_SECONDS = 0.35f;
    constexpr float FALLS_SECONDS = 0.75f;
    constexpr float FLOOR_Y = -1.35f;
    const auto sparks = DEffectManager::Instance()->PlayInatantiate("toy/05_mini_spread_burst");
    // The sparks hang for 0.35 seconds and fall for 0.75, so they reach the floor 1.1 seconds
    // after they appear.
    Tween::LocalMoveY(sparks, FLOOR_Y, FALLS_SECONDS).SetDelay(HANGS_SECONDS);
}

}  // namespace

void ContentSelectInside::SetCoinBox(int rewardValue) {
    // Written first, because InitCoinBox takes its decision from the saved state and not from an
    // argument.
    Prefs::SetInt(DGameKeyBundle::CoinBoxkey, BOX_ARMED);
    InitCoinBox(rewardValue);
}

// Brings the box in line with its saved state: opened destroys it, armed shows it, and no state
// hides it.
void ContentSelectInside::InitCoinBox(int rewardValue) {
    if (!_coinInput) return;
    const auto box = _coinInput->Object();
    const int state = Prefs::GetInt(DGameKeyBundle::CoinBoxkey, -1);
    if (state == BOX_OPENED) return Destroy(box);
    if (state != BOX_ARMED) {
        box->SetActive(false);
    } else if (!box->IsActive()) {
        ShowCoinBox(rewardValue);
    }
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
}

void ContentSelectInside::ShowCoinBox(int rewardValue) {
    const auto box = _coinInput->Object();
    // The burst greets the box once. The key outlives the run, so an armed box that is loaded
    // again appears without it.
    if (!Prefs::HasKey(DGameKeyBundle::CoinBoxParticlekey)) {
        PlayEffect("contents_select/03_mini_spread_burst", box->Position());
        Prefs::SetInt(DGameKeyBundle::CoinBoxParticlekey, 1);
    }
    box->SetActive(true);
    _coinBox->picture = Icon(fmt::format("box_free_{}", CoinBoxLook()));
    // Measured from the picture, so it must follow the line that sets it. A picture 1.2 high puts
    // the particle at 0.6.
    _coinboxparticle->SetLocalPosition({0, DCommon::GetSpriteSize(_coinBox->picture).y / 2});
    // An earlier pulse is ended first, or two endless loops would pull at the same scale. This one
    // swings between 1 and 1.05.
    Tween::Kill(_coinBox->Object());
    Tween::Scale(_coinBox->Object(), BOX_PULSE, 1).From(1).SetLoops(-1, LoopType::Yoyo);
    _coinInput->onRelease.Add(this, [this, rewardValue] { OpenCoinBox(rewardValue); });
}

void ContentSelectInside::OpenCoinBox(int rewardValue) {
    // A release also ends a drag, and that must not open the box.
    if (!_coinInput->IsTapped()) return;
    // The box is written down as opened, and the prefs saved, before the gold is added. A game
    // that ends in between cannot pay for the same box twice.
    Prefs::SetInt(DGameKeyBundle::CoinBoxkey, BOX_OPENED);
    Prefs::Save();
    UserControl::UserData().protocalData.AddGold(rewardValue);

    const Vec2 position = _coinBox->Object()->Position();
    PlayEffect("contents_select/04_mini_spread_burst", position, "contents_giftbox_open");
    UIManager::Instance()->ShowCoinSpray(COIN_SPRAY_SCALE, position.x, position.y + 1);
    Destroy(_coinInput->Object());
}

// The balloon comes up in either case. The door is made to take presses only while its cat is
// missing or below GROWN_LEVEL.
void ContentSelectInside::SetupDoorUserInput() {
    ShowDoorBalloon();
    const auto doorCat = UserControl::UserData().userCatData.GetCatData(DoorCat());
    if (doorCat && doorCat->level == GROWN_LEVEL) return;

    _doorSk->SetAnimation(0, "close", true);
    // Clearing the old listeners lets this run more than once without one release rattling the
    // door twice.
    _doorInput->RemoveAllListeners();
    _doorInput->SetEnabled(true);
    _doorInput->onPress.Add(this, [this] { Tween::Scale(_doorSk->Object(), DOOR_PRESSED_SCALE, DOOR_PRESS_SECONDS); });
    _doorInput->onRelease.Add(this, &ContentSelectInside::RattleDoor);
    InputManager::Instance()->SortByZOrder();
}

void ContentSelectInside::ShowDoorBalloon() {
    _doorBalloon = UIManager::Instance()->CreateCatBalloonUI(false);
    _doorBalloon->SetSprite(Icon("talk_open"));
    _doorBalloon->Talk()->SetEnabled(false);
    const auto egg = _doorBalloon->SubImage;
    egg->Object()->SetActive(true);
    egg->picture = Icon(fmt::format("egg_{}", DoorCat()));
    // Takes its size from the picture, so the picture has to be set before it.
    egg->SetNativeSize();
    egg->Object()->SetLocalScale(DOOR_EGG_SCALE);
    _doorBalloon->Object()->SetLocalPosition(DOOR_BALLOON_POSITION);
    // The callback holds the balloon itself and does not read the field, which ClearStageForDoor
    // may have emptied by then.
    _doorBalloon->Show("", {_doorBalloon, [balloon = _doorBalloon] { balloon->DongDong(); }});
}

void ContentSelectInside::RattleDoor() {
    // Undone for every release, before the test for a tap. A finger that slid away would otherwise
    // leave the door at 1.1.
    Tween::Scale(_doorSk->Object(), 1, DOOR_PRESS_SECONDS);
    if (!InputManager::Instance()->IsTap()) return;
    Extension::Play("contents_door_lock");
    // Quick taps rattle the door each time, but the voice is not started over itself.
    if (!Extension::IsPlaying(LOCKED_DOOR_NARRATION)) Extension::Play(LOCKED_DOOR_NARRATION);
    _doorSk->SetAnimation(0, "lock", false);
    // Queued behind the rattle, so the door comes to rest closed once "lock" has played.
    _doorSk->AddAnimation(0, "close", false);
}

// Starts a chain in which each step sets off the next: a pause of 2 seconds, PanToDoor, RunToDoor,
// UnlockDoor, BoardBalloon. IsDoorEvent stays true from here until BoardBalloon, so a step that
// drops its callback would leave it set.
void ContentSelectInside::DoorOpen() {
    IsDoorEvent = true;
    SilenceHouse();
    const auto combiner = ToyManager::Instance()->GetToyItem(TOY_TYPE::combine).As<ToyItemCombine>();
    if (combiner) combiner->CombineAnimationPass();

    auto& saved = UserControl::UserData().ContentSelectData;
    // The house only ever grows here; one that already has its whole area is not applied again.
    if (saved.ContentArea[HOUSE_WORLD] < WHOLE_HOUSE_AREA) {
        saved.SetExtentionArea(HOUSE_WORLD, WHOLE_HOUSE_AREA);
        ApplyStoredArea();
    }
    // Noted at the start of the scene, so the opening does not depend on the scene playing to its
    // end.
    saved.SetOutSideOpen();
    ClearStageForDoor();
    DCommon::DelayCallback(PAUSE_BEFORE_PAN, {this, &ContentSelectInside::PanToDoor});
}

void ContentSelectInside::ClearStageForDoor() {
    // The field is emptied before the balloon closes, so a second call finds nothing to close.
    if (_doorBalloon) std::exchange(_doorBalloon, nullptr)->Close("");
    _doorInput->SetEnabled(false);
    GarbageManager::Instance()->SetInteraction(false);
    ToyManager::Instance()->ToyInteraction(false);
    ToyManager::Instance()->SetCompulsionIdle();

    const auto ui = UIManager::Instance();
    Tween::Fade(ui->UICanvasGroup(), 0, HUD_FADE_SECONDS);
    Tween::Fade(ui->AbsoluteCanvasGroup(), 0, HUD_FADE_SECONDS);

    const auto cats = CatManager::Instance();
    // The argument is the cat to spare: the door's own cat is needed for the run, and the others
    // fade.
    cats->CatFadeHide(DoorCat());
    cats->CatUnActiveList({cats->GetCatModel(DoorCat())});
}

void ContentSelectInside::PanToDoor() {
    const auto sparkle = DEffectManager::Instance()->PlayInatantiate("contents_select/33_full_sparkle_long");
    // Hung on the camera so that it stays in the middle of the view while the camera pans.
    sparkle->SetParent(Camera::Main()->Object());
    sparkle->SetLocalPosition({0, 0});
    const auto touch = ContentSelectTouchManager::Instance();
    // The child's own scrolling goes off first, so that a drag does not pull against the pan.
    touch->SetCameraActive(false);
    touch->SetCameraMove(DOOR_VIEW, {this, &ContentSelectInside::RunToDoor}, PAN_SECONDS);
}

void ContentSelectInside::RunToDoor() {
    const auto cat = CatManager::Instance()->GetCatModel(DoorCat());
    const auto brain = cat->CatModelPlayController()->CatSpineController();
    // GameRealSize is half the view, as HalfView in the touch manager shows. With the camera at x
    // 40 and a half width of 5, the cat starts at 35 and runs right to the doorstep at 37.
    const float leftEdge = Camera::Main()->Object()->Position().x - ResolutionManager::Instance()->GameRealSize().x;
    brain->SetAgnetPosition({leftEdge, DOORSTEP.y});
    brain->SetAgentActive(true);

    const auto balloon = UIManager::Instance()->CreateCatBalloonUI(false);
    balloon->SetSprite(Icon("talk_want_heart"));
    balloon->FollowTarget(cat->CatObject->BalloonPivot);
    balloon->Show("");
    Extension::Play("contents_blueberry_run");

    brain->Stop = true;
    brain->Agent()->speed *= HURRY;
    // The callback copies the handles it uses, as it runs on arrival, long after this method has
    // returned.
    Run(brain->CoSetMove(DOORSTEP, {this, [=, this] {
                                        brain->SetAgentActive(false);
                                        balloon->Close("");
                                        cat->Skeleton()->SetAnimation(0, "idle", true);
                                        UnlockDoor(cat);
                                    }}));
}

void ContentSelectInside::UnlockDoor(Ref<CatModel> cat) {
    PlayEffect("contents_select/02_mini_spread_burst", _doorSk->Object()->Position(), "contents_door_unlock");
    // Counted from the same moment as the "open" animation below. The sparks appear at 1.95
    // seconds and touch the floor at 3.05.
    DCommon::DelayCallback(LOCK_SPRINGS_AFTER, {this, [] { SparkleAtLock(); }});

    const float opening = _doorSk->AnimationDuration("open");
    // The fade ends together with the animation. An opening of 2 seconds starts it at 1.4 and
    // gives it 0.6, and only the "inside_door" slot turns clear.
    Tween::Value(this, 1.0f, 0.0f, (1 - DOOR_FADES_FROM) * opening, [this](float alpha) {
        DCommon::SetSlotColor(_doorSk, "inside_door", Color::White().WithAlpha(alpha));
    }).SetDelay(DOOR_FADES_FROM * opening);
    Extension::PlayThen("narr_kitten_20", {this, [] { Extension::Play("narr_kitten_21"); }});

    _doorSk->Object()->SetActive(true);
    // The cat boards when the animation ends, whether or not the two narrations are over.
    _doorSk->SetAnimation(0, "open", false).OnComplete({this, [this, cat] { BoardBalloon(cat); }});
}

void ContentSelectInside::BoardBalloon(Ref<CatModel> cat) {
    IsDoorEvent = false;
    _doorSk->Object()->SetActive(false);
    cat->CatModelPlayController()->PlayToy(HotAirBalloon());
    DCommon::DelayCallback(FAREWELL_DELAY, {this, [] { Extension::Play("contents_cat_out"); }});
}

}  // namespace Tuvani::Velvetpaw
