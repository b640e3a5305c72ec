/*
 * Turns touches, toys, friends and resets into the state, goal and pose of a grown cat. In a drag,
 * moving remembers the free seats under the finger, and releasing seats the cat there or lets it
 * land. Seating by hand and on foot both pass through ReadyToy, which halts the cat's own
 * behaviour and its agent; QuitToy and CatReset undo that. ToyInteraction serves for hovering,
 * heading and sitting alike, so a step that still needs the seats has to use them before another
 * clears the field.
 */
#include "world/cats/cat_model_play_controller.h"

#include "data/cat_clothes.h"
#include "data/user_control.h"
#include "engine/core/application.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "hud/cat_balloon_ui.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/touch/touch_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int SEATED_SORTING_ORDER = 5;
constexpr float MARK_FADE_SECONDS = 0.5f;
constexpr float DROP_IN_HEIGHT = 1.2f;
constexpr float CALL_SPREAD = 0.1f;

bool IsUnwrapped(Ref<ToyItem> toy) {
    if (toy->mapToy == TOY_TYPE::balloon) return UserControl::UserData().ContentSelectData.OutSideOpen;
    return toy->IsOpen();
}

}  // namespace

REGISTER_COMPONENT(CatModelPlayController);

void CatModelPlayController::Init(Ref<Velvetpaw::CatModel> catModel) {
    CatModel = catModel;
    _skeletonAnimation = catModel->Skeleton();
    _catSpineController = Object()->AddComponent<Velvetpaw::CatSpineController>();
    _catSpineController->Init(this);

    onPress.Add(this, [this] { OnCatch(true); });
    onDrag.Add(this, &CatModelPlayController::OnMoving);
    onRelease.Add(this, &CatModelPlayController::OnCatchEnd);
    Application::OnFocusChanged().Add(this, [this](bool focused) {
        // When the app loses focus in the middle of a drag, the release may never arrive, so the
        // carry ends here. The highlight goes first, which leaves no seats remembered.
        if (focused || !IsCatch()) return;
        ReleaseHighlight();
        OffCatch(true);
    });
}

void CatModelPlayController::Release() {
    ToyInteraction = nullptr;
    _catSpineController->Release();
    onPress.RemoveAll();
    onDrag.RemoveAll();
    onRelease.RemoveAll();
}

// Carrying

void CatModelPlayController::OnCatch(bool landing) {
    if (CatModel->IsActiveToy && ToyInteraction && ToyInteraction->ToyItem->mapToy == TOY_TYPE::combine) {
        SpineControllerActive(false);
        LeaveSeat();
    }
    FriendMotionCancel();
    _catSpineController->MotionParticleRelease();
    SetDefaultScale();
    SetPompittoTailActive(false);
    SetStatus(Status::oncatch);
    HideBallon();
    if (landing) ShowLanding();
}

void CatModelPlayController::OffCatch(bool landing) {
    SetStatus(Status::offcatch);
    if (landing) HideLanding(MARK_FADE_SECONDS);
}

void CatModelPlayController::ShowLanding() {
    Extension::Play(fmt::format("contents_{}_select", GetStringCatSoundkey(CatModel->Type())));

    const CatObject& parts = *CatModel->CatObject;
    const Ref<SceneObject> mark = parts.Landing->Object();
    mark->SetParent(parts.ModelTransform);
    DCommon::LocalReset(mark);
    mark->SetActive(true);
    // A fade-out still running from HideLanding would switch the mark off again when it ends.
    Tween::Kill(parts.Landing);
    Tween::Fade(parts.Landing, 1, MARK_FADE_SECONDS).From(0.0f);

    // The inverse cancels the skeleton's scale: 1 / 0.45 is about 2.22 for a cat, and 1 / 0.53
    // about 1.89 for Pompitto.
    parts.CatchTail->SetLocalScale(1 / CatModel->DefaultScale());
    parts.CatchTail->SetActive(true);
}

void CatModelPlayController::HideLanding(float duration) {
    const Ref<Sprite> mark = CatModel->CatObject->Landing;
    Tween::Kill(mark);
    Tween::Fade(mark, 0, duration).OnComplete(mark, [mark] { mark->Object()->SetActive(false); });
    CatModel->CatObject->CatchTail->SetActive(false);
}

void CatModelPlayController::EndCatchMotion() {
    const Status next = Random::Pick(std::array{Status::idle, Status::twinkle, Status::walk});
    if (next == Status::walk) return SetRandomMove();
    SetStatus(next);
}

void CatModelPlayController::ReleaseHighlight() {
    if (ToyInteraction) std::exchange(ToyInteraction, {})->ToyDragScaleRelease();
}

void CatModelPlayController::OnMoving(Vec2 position) {
    const Ref<SceneObject> hit = TouchManager::Instance()->Raycast(position, TouchManager::LAYER_TARGET_B);
    if (!hit) return ReleaseHighlight();

    const auto seats = hit->GetComponent<Velvetpaw::ToyInteraction>();
    if (!seats || !seats->ToyItem || seats->IsFull() || !IsUnwrapped(seats->ToyItem)) return;

    const TOY_TYPE type = seats->ToyItem->mapToy;
    if (ContentSelectTutorial::IsTutorial() && type != TOY_TYPE::combine) return ReleaseHighlight();
    // A drag can report the same toy many times; without this test the scaling would be released
    // and started anew at each report.
    if (ToyInteraction && ToyInteraction->ToyItem->mapToy == type) return;

    ReleaseHighlight();
    ToyInteraction = seats;
    seats->ToyDragScale();
}

void CatModelPlayController::OnCatchEnd(Vec2 position) {
    // Copied first, because ReleaseHighlight empties the field. The seats are tested again below,
    // as they may have filled since they were highlighted.
    const auto seats = ToyInteraction;
    ReleaseHighlight();
    if (!seats || seats->IsFull()) return OffCatch(true);

    ReadyToy(seats);
    seats->OnPlay(CatModel);
    FirebaseManager::Instance()->SessionStart(ToString(seats->ToyItem->mapToy));
}

// Toys

bool CatModelPlayController::ConfirmCollisionToy() const {
    // Each test rules out something that a toy would interrupt: a ride, a carry, the jelly state,
    // a halt, a walk to another toy, a friend or an accepted wish. Greetings rely on this answer
    // too, so a change here also changes which cats can meet.
    return !CatModel->IsActiveToy && !IsCatch() && CAT_STATUS != Status::jelly && !_catSpineController->Stop &&
           !ToyInteraction && !CatModel->CatModelCollision()->FriendCat && WantToyType == TOY_TYPE::none;
}

void CatModelPlayController::GoToToy(Ref<ToyItem> toyItem) {
    ToyInteraction = toyItem->GetInteractionEmpty();
    if (!ToyInteraction) WantToyReset();  // it will find no seat, and a wish left over would keep it from all play
    _catSpineController->MoveToy(toyItem);
}

void CatModelPlayController::PlayToy(Ref<Velvetpaw::ToyInteraction> interaction) {
    HideBallon();
    ReadyToy(interaction);
    interaction->OnPlay(CatModel);
}

void CatModelPlayController::ReadyToy(Ref<Velvetpaw::ToyInteraction> toyInteraction) {
    const TOY_TYPE type = toyInteraction->ToyItem->mapToy;
    // A wish pays only when the cat is seated on a toy of the type it wished for, and it is
    // cleared at once so that it pays once.
    if (WantToyType == type) {
        PayWish(ToString(type));
        WantToyType = TOY_TYPE::none;
    }

    ToyInteraction = toyInteraction;
    SetStatus(Status::toy);
    CatModel->SetSortingOrder(SEATED_SORTING_ORDER);
    SetAgentActive(false);
    SpineControllerActive(true);
    SetPompittoTailActive(false);

    // With no mix the seated pose appears at once instead of blending in; QuitToy and CatReset
    // bring the mix back.
    _skeletonAnimation->SetDefaultMix(0);
    _skeletonAnimation->SetAnimation(0, "float", true);
    toyInteraction->ToyDragScaleRelease();
    SkeletonPosition(type == TOY_TYPE::icecream ? CatModel::STANDING_HEIGHT : 0);  // there it stands in a queue

    // Under the skeleton, the fading mark goes along with the cat to its seat; ShowLanding puts it
    // back under ModelTransform.
    CatModel->CatObject->Landing->Object()->SetParent(_skeletonAnimation->Object());
    HideLanding(MARK_FADE_SECONDS / 2);
}

void CatModelPlayController::QuitToy() {
    SpineControllerActive(false);
    SkeletonPosition(CatModel::STANDING_HEIGHT);
    _skeletonAnimation->SetDefaultMix(CatModel::DEFAULT_MIX);
    SetAgentActive(true);
    AgentStandPosition();
    AllStatusReset();

    // One unit in the direction given by the flip: from x 3 the goal is x 2 when flipped and x 4
    // when not.
    const Vec2 away = Object()->Position() + Vec2{_skeletonAnimation->FlipX() ? -1 : 1, 0};
    _catSpineController->SetFlip(away);
    SetMove(away);
    Run(ResumeSoon());
}

Task CatModelPlayController::ResumeSoon() {
    co_await Frames(2);
    // If a toy has taken the cat within these two frames, the halt set by ReadyToy has to stay.
    if (!CatModel->IsActiveToy) SpineControllerActive(false);
}

void CatModelPlayController::StopToy() {
    // OnStop needs the seats, which AllStatusReset clears next.
    if (CatModel->IsActiveToy && ToyInteraction) Guarded([this] { ToyInteraction->OnStop(CatModel); });
    AllStatusReset();
    SkeletonPosition(CatModel::STANDING_HEIGHT);
    SetDefaultScale();
}

void CatModelPlayController::LeaveSeat() {
    if (const auto seats = ToyInteraction) seats->CatOut(CatModel);
    ToyInteraction = nullptr;
    CatModel->IsActiveToy = false;
    Object()->SetParent(CatManager::Instance()->CatPivot);
    _skeletonAnimation->maskInteraction = MaskInteraction::None;
    StandUpright();
}

/// Ends any jump on or off a seat, and undoes the seat's tilt and scale.
void CatModelPlayController::StandUpright() {
    Tween::Kill(Object());
    Object()->SetLocalRotation(0);
    Object()->SetLocalScale(1);
}

// Friends

void CatModelPlayController::FriendMotion(Ref<Velvetpaw::CatModel> friendModel, Vec2 point, Status status) {
    CatModel->CatModelCollision()->SetFriendCat(friendModel);
    // Kept until FriendPlay makes it the state, so that the cat can walk to the point first.
    _FRIEND_STATUS = status;
    SetMove(point);
}

void CatModelPlayController::FriendMotionCancel() {
    const auto senses = CatModel->CatModelCollision();
    if (!senses->FriendCat) return;
    // The friend is reached through this cat's own reference, so its side goes first. Both then
    // start the cool-down, which keeps them from greeting again at once while they are still
    // close.
    senses->FriendCat->CatModelCollision()->ReleaseFriendCat();
    senses->ReleaseFriendCat();
}

// Calls and resets

void CatModelPlayController::CatCall(Vec2 position) {
    CatCallReset();
    StandUpright();
    _catSpineController->Agent()->Warp(position + Vec2(Random::Range(-CALL_SPREAD, CALL_SPREAD)));
    SetStatus(Status::offcatch);
    Extension::Play("contents_cat_calling");
    Stream::AfterFrames(this, 5,
                        [this] { PlayEffect("character/14_mini_spread_spin", Object()->Position() + Vec2{0, 1}); });
}

void CatModelPlayController::CatCallReset() {
    CatReset();
    // CatReset restores the mix as its last step, so this has to follow it.
    _skeletonAnimation->SetDefaultMix(0);
}

void CatModelPlayController::CatReset() {
    StopAllSteps();
    // Leaving the seat comes before AllStatusReset, which clears the ToyInteraction that CatOut is
    // called on, and before the warp, which then reads the position of a cat that is back under
    // CatPivot.
    if (CatModel->IsActiveToy) LeaveSeat();
    if (_balloon) std::exchange(_balloon, {})->QuckClose();
    FriendMotionCancel();
    _catSpineController->MotionParticleRelease();
    if (!Object()->IsActive()) {
        Object()->SetActive(true);
        CatManager::Instance()->CatFadeShow(CatModel->Type(), 0.25f);
    }

    SetAgentActive(true);
    _catSpineController->Agent()->Warp(Object()->Position());
    SpineControllerActive(false);
    AllStatusReset();

    // The skeleton starts at 1.2 and sinks to 0.5 in 0.2 seconds, so the cat seems to drop in.
    _skeletonAnimation->Object()->SetLocalPosition({0, DROP_IN_HEIGHT});
    SkeletonPosition(CatModel::STANDING_HEIGHT);
    SetDefaultScale();
    CatModel->SetInteraction(true);
    _skeletonAnimation->SetDefaultMix(CatModel::DEFAULT_MIX);
}

void CatModelPlayController::AllStatusReset() {
    WantToyReset();
    _catSpineController->Reset();
}

void CatModelPlayController::WantToyReset() {
    ToyInteraction = nullptr;
    WantToyType = TOY_TYPE::none;
    // Starts a new pause of 10 seconds; IsEmptyBalloon stays false until it has run down.
    BalloonTime = _balloonDelayTime;
}

// Looks

Tween CatModelPlayController::SkeletonPosition(float value, float seconds) {
    Tween::Kill(_skeletonAnimation->Object());
    return Tween::LocalMove(_skeletonAnimation->Object(), {0, value}, seconds);
}

void CatModelPlayController::SetSkeletonTweenScale(float scale) {
    Tween::Scale(_skeletonAnimation->Object(), scale, 0.5f);
}

void CatModelPlayController::SetDefaultScale() {
    _skeletonAnimation->Object()->SetLocalScale(CatModel->DefaultScale());
}

void CatModelPlayController::SetPompittoTailActive(bool active) {
    if (CatModel->IsPompitto()) CatModel->CatObject->FlyTail->SetActive(active);
}

void CatModelPlayController::SkinUpdate() {
    // Pompitto gets no skin by type name, but its slots are refreshed like those of the other
    // cats.
    if (!CatModel->IsPompitto()) DCommon::SetSkin(_skeletonAnimation, ToString(CatModel->Type()));
    SetCatSlotRefresh(_skeletonAnimation, CatModel->Type());
}

}  // namespace Tuvani::Velvetpaw
