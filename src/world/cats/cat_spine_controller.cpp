/*
 * Runs a grown cat as a state machine whose present state lives in the play controller, not here.
 * Init sets up two loops: a watch that plays every change of state through Animation, and Step,
 * which looks after moving and idle cats and picks what follows. Animations that play once end by
 * setting another state, which the watch then plays, so the cat keeps itself going. While Stop is
 * set neither loop does anything, so whatever sets it must see that it is cleared. Walking is left
 * to the nav agent, which is off while the cat is carried and on again when it lands.
 */
#include "world/cats/cat_spine_controller.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/common/d_common.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"
#include "services/sound/extension.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_effects.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

using enum CAT_STATUS;

constexpr float POUNCE_SPEED = 1.4f;
constexpr float RUN_DISTANCE = 3;
constexpr float STROLL_RADIUS = 5;
constexpr float SLIDING_SPEED = 0.1f;

constexpr float STOPPING_DISTANCE = 0.1f;
constexpr float TOY_STOPPING_DISTANCE = 0.5f;
constexpr float TOY_REACH = 1;
constexpr int TOY_RETRIES = 6;
constexpr int STEP_OFF_TRIES = 2;
constexpr int STEP_OFF_SAMPLES = 5;      // points a side, over the cat's touch box
constexpr float STEP_OFF_MARGIN = 0.2f;  // clear of what it uncovers
constexpr float AGENT_RADIUS = 0.1f;

constexpr int CARRIED_SORTING_ORDER = 901;
constexpr float CARRIED_HEIGHT = 0.8f;

/// Until their first states say otherwise, cats give way to those that were set up before them.
struct AgentPriority {
    int _agentPriority = 50;
};

// Hunt moves the agent too, but it ends with its animation and not on arrival, so it is left out.
bool IsMoving(CAT_STATUS status) { return status == walk || status == run || status == fly; }

}  // namespace

REGISTER_COMPONENT(CatSpineController);

CAT_STATUS CatSpineController::Status() const { return _catModelPlayController->CAT_STATUS; }

void CatSpineController::SetStatus(CAT_STATUS status) { _catModelPlayController->SetStatus(status); }

bool CatSpineController::IsCatch() const { return _catModelPlayController->IsCatch(); }

// A balloon may set a new state, which would cut a meal or a pounce short, so those refuse it, as
// do cats that are stopped, caught or busy with a toy.
bool CatSpineController::ConfirmCanBalloon() const {
    return !_catmodel->IsActiveToy && !Stop && !IsCatch() && Status() != jelly && Status() != hunt;
}

// The model comes first, since InitMotion asks it which cat this is, and the agent is ready before
// the subscriptions, since both Step and Animation use it.
void CatSpineController::Init(Ref<CatModelPlayController> controller) {
    _catModelPlayController = controller;
    _catmodel = controller->CatModel;
    _skeletonAnimation = _catmodel->Skeleton();
    _skeletonAnimation->Initialize();
    controller->SkinUpdate();
    InitMotion();

    _agent = Object()->GetOrAddComponent<NavAgent>();
    InitializedAgent();

    _compositeDisposable += Stream::WatchChanges(
        this, [this] { return Status(); },
        [this] {
            // A change made while the cat is stopped goes unplayed, which is why CoSetMove calls
            // Animation itself.
            if (!Stop) Animation();
        });
    _compositeDisposable += Stream::WhileActive(Ref(this), &CatSpineController::Step);

    // The first idle is over before it begins.
    SetStatus(idle);
    // 10 is more than any end time drawn from 4 to 6, so StepIdle draws a new state on its first
    // turn.
    _standTime = 10;
    _standEndTime = Random::Range(4, 6);
}

// Ends both the watch and Step; after this the cat does nothing by itself until Init runs again.
void CatSpineController::Release() {
    Stop = false;
    _compositeDisposable.Dispose();
}

// Undoes what a lift or a toy leaves behind: Stop, the agent that was switched off, its wide
// radius and the raised sorting order.
void CatSpineController::ResetSpine() {
    Stop = false;
    SetAgentActive(true);
    InitializedAgent();
    _agent->Warp(Position());
    _catmodel->SetSortingOrder(ContentSelectManager::TransparencySortIndex);
    EndCatchMotion();
}

void CatSpineController::EndCatchMotion() {
    SetStatus(idle);
    // StepIdle draws end times from 6 to 10, so at most about two seconds of idling remain: with
    // 9.5 the cat waits 1.5 seconds, with 7 it moves on at the next step.
    _standTime = 8;
}

void CatSpineController::MotionParticleRelease() {
    if (_motionParticleGo && _motionParticleGo->IsActive()) Destroy(_motionParticleGo);
}

// Walking

void CatSpineController::InitializedAgent() {
    _agent->acceleration = 10;
    _agent->stoppingDistance = STOPPING_DISTANCE;
    _agent->radius = AGENT_RADIUS;
    // Each call takes the next number, 50, then 51, also after a reset or a landing. It holds
    // until Animation replaces it with one from AvoidancePriority.
    _agent->avoidancePriority = PerRun<AgentPriority>()._agentPriority++;
}

void CatSpineController::SetAgentActive(bool active) { _agent->SetEnabled(active); }

// Step does nothing while the agent is off, so the caller has to switch it on again before the cat
// can go about by itself.
void CatSpineController::SetAgnetPosition(Vec2 position) {
    SetAgentActive(false);
    _agent->Warp(position);
}

// The warp to its own place ends the path. A cat whose state is still a moving one is then taken
// by StepMoving as having arrived.
void CatSpineController::AgentStandPosition() {
    if (_agent->HasPath()) _agent->Warp(Position());
}

void CatSpineController::SetFlip(bool flip) {
    _skeletonAnimation->SetFlipX(flip);
    // The tail stays behind the cat: at x -1 when it is flipped and faces right, at 1 when it
    // faces left.
    if (_catmodel->IsPompitto()) _catmodel->CatObject->FlyTail->SetLocalPosition({flip ? -1 : 1, 1});
}

void CatSpineController::SetFlip(Vec2 towards) { SetFlip(towards.x > Position().x); }

void CatSpineController::ChooseGait(Vec2 target) {
    if (_catmodel->IsPompitto()) {
        SetStatus(fly);
    } else {
        // The distance runs from the agent's last destination, so the gait must be chosen before
        // SetDestination replaces it; afterwards it would be 0 and the cat would always walk. From
        // (0, 0), a target at (4, 0) makes it run and one at (2, 0) makes it walk.
        SetStatus(Length(target - _agent->Destination()) > RUN_DISTANCE ? run : walk);
    }
    _agent->speed = Status() == walk ? _speed_walk : _speed_run;
}

void CatSpineController::SetMove(Vec2 target) {
    ChooseGait(target);
    _agent->SetDestination(target);
}

void CatSpineController::SetRandomMove() {
    SetMove(ContentSelectTouchManager::Instance()->GetNavRandomPosition(Position(), STROLL_RADIUS));
}

// A stopped cat gets neither the watch nor StepMoving, so the animation and the facing are set
// here. The one frame gives the agent time to take up its path; without it, the missing path could
// pass for an arrival.
Task CatSpineController::CoSetMove(Vec2 target, Action oncompleted) {
    SetMove(target);
    if (Stop) Animation();
    SetFlip(target);
    co_await NextFrame();
    co_await Until([this] { return !_agent->HasPath(); });
    oncompleted();
}

void CatSpineController::MoveToy(Ref<ToyItem> toyItem) {
    // This stays in force until InitializedAgent puts back 0.1. It is below TOY_REACH, so a cat
    // that stops this far from the starting point still counts as being there.
    _agent->stoppingDistance = TOY_STOPPING_DISTANCE;
    SetMove(toyItem->StartPointPosition());
}

// Goes to the agent directly, because SetMove would change the state to a walk and break off the
// hunt.
void CatSpineController::HuntJump(Vec2 point) {
    _agent->speed = POUNCE_SPEED;
    _agent->SetDestination(point);
}

// Deciding

// The order matters: a draw of the present state gives the next one.
void CatSpineController::InitMotion() {
    if (_catmodel->IsPompitto()) {
        // The walk entry means flight for Pompitto, since ChooseGait turns its every move into
        // fly. These weights add up to 70, those of the other cats to 75.
        _catRandDictionary = {{walk, 40}, {idle, 10}, {twinkle, 5}, {tilt, 5}, {kiss, 5}, {tears, 5}};
    } else {
        _catRandDictionary = {{walk, 50}, {idle, 8}, {twinkle, 5}, {tilt, 2}, {hunt, 5}, {tears, 5}};
    }
    _catRandMax = 0;
    for (const auto& [status, weight] : _catRandDictionary) _catRandMax += weight;
}

// A draw from 0 to 74 is used up weight by weight: 52 less 50 for walk leaves 2, less 8 for idle
// goes below 0, so idle is next. Once below 0 it stays there, so when the match is the present
// state the following entry is taken. A walking cat that draws walk thus gets idle.
CAT_STATUS CatSpineController::DrawStatus() const {
    int draw = Random::Range(0, _catRandMax);
    for (const auto& [status, weight] : _catRandDictionary) {
        draw -= weight;
        if (draw < 0 && status != Status()) return status;
    }
    return _catRandDictionary.back().first;
}

void CatSpineController::RandomStatus() {
    const CAT_STATUS next = DrawStatus();
    // A walk needs somewhere to go, and the distance may yet make it a run, so SetRandomMove sets
    // the state.
    if (next == walk) return SetRandomMove();
    SetStatus(next);
}

void CatSpineController::Step() {
    if (Stop || IsCatch() || Status() == jelly || _catmodel->IsActiveToy) return;
    if (ContentSelectTutorial::IsTutorial() || !_agent->IsEnabled()) return;
    // The cat stays this way until something clears Stop, even if CatAnimationStop is false again
    // by then.
    if (CatManager::Instance()->CatAnimationStop) {
        SetStatus(none);
        Stop = true;
        return;
    }

    if (IsMoving(Status())) {
        StepMoving();
    } else if (Status() == idle) {
        StepIdle();
    }
    // Counted below the checks above, so the pause between balloons stands still while the cat is
    // stopped, caught, eating or busy with a toy.
    if (_catModelPlayController->BalloonTime > 0) _catModelPlayController->BalloonTime -= Time::Delta();
}

void CatSpineController::StepMoving() {
    if (!_agent->IsOnNavMesh()) {
        Log::Debug("{} has no floor to walk on, at speed {}", _catmodel->Type(), _agent->speed);
        _catModelPlayController->WantToyReset();
        RandomStatus();
    } else if (!_agent->HasPath()) {  // also when it was brought to a stand, so it never walks on the spot
        Arrive();
    } else if (_agent->Velocity() != Vec2{}) {
        // A cat that has not started moving keeps its facing; a velocity of zero would pass as x
        // >= 0 and turn it to the right.
        SetFlip(_agent->Velocity().x >= 0);
    }
}

void CatSpineController::StepIdle() {
    _standTime += Time::Delta();
    if (_standTime > _standEndTime) {
        _standEndTime = Random::Range(6, 10);
        _standTime = 0;
        RandomStatus();
    } else if (Length(_agent->Velocity()) >= SLIDING_SPEED) {
        // An idle cat should have no speed, so at 0.1 or more it is sliding, and it walks off
        // instead of gliding in its standing pose.
        SetRandomMove();
    }
}

// Goals go first: a toy, then a friend, then clearing the way for a tap. Only a cat with none of
// these draws freely, and it takes interaction again, which accepting a wish had turned off.
void CatSpineController::Arrive() {
    if (_catModelPlayController->ToyInteraction) return ArriveAtToy();
    if (_catmodel->CatModelCollision()->FriendCat) return _catModelPlayController->FriendPlay();
    if (StepOffWaiting()) return;
    _catmodel->SetInteraction(true);
    RandomStatus();
}

// With a free seat and the cat within reach, it plays. With a free seat but too far off, it sets
// out again up to six times, and on the seventh such arrival it drops the wish and strolls away.
// With no free seat it gives up at once.
void CatSpineController::ArriveAtToy() {
    const Ref<ToyItem> goal = _catModelPlayController->ToyInteraction->ToyItem;
    const Ref<ToyInteraction> freeSeats = goal->GetInteractionEmpty();
    const bool isThere = Length(_skeletonAnimation->Object()->Position() - goal->StartPointPosition()) <= TOY_REACH;
    if (freeSeats && !isThere && _toyTryCount < TOY_RETRIES) {
        ++_toyTryCount;
        return MoveToy(goal);
    }

    // Every outcome but another try clears the count, so the next toy gets its full number of
    // tries.
    _toyTryCount = 0;
    if (!freeSeats) {
        _catModelPlayController->WantToyReset();
        RandomStatus();
        _catmodel->SetInteraction(true);
    } else if (isThere) {
        _catModelPlayController->PlayToy(freeSeats);
    } else {
        _catModelPlayController->WantToyReset();
        SetRandomMove();
    }
}

// A small child taps again and again on a present, an egg or a toy for sale that a cat stands in front of, and a
// tap there lifts the cat. So a cat that comes to rest where it would take such a tap runs aside, to the nearer side
// of the thing, and the first tap reaches it. Cats that stand anywhere else stay where they are.
bool CatSpineController::StepOffWaiting() {
    // PlayLanding calls this too, without the checks that Step makes before an arrival.
    if (Stop || ContentSelectTutorial::IsTutorial() || !_agent->IsEnabled()) return false;
    const auto touch = ContentSelectTouchManager::Instance();
    const auto input = InputManager::Instance();
    const Ref<BoxCollider> box = _catmodel->TouchBox();
    if (!touch || !input || !box) return false;

    const Ref<TouchObject> self = _catModelPlayController;
    const Rect body = box->Bounds();
    // Most cats come to rest with nothing waiting near: a look at the touch areas settles that without reading the
    // pictures of the cat and of what lies under it, whose pages may not have been drawn yet.
    if (!input->WaitsForTapWithin(body)) {
        _stepOffCount = 0;
        return false;
    }
    Ref<UserInput> covered;
    for (int i = 0; i < STEP_OFF_SAMPLES * STEP_OFF_SAMPLES && !covered; ++i) {
        // Takes the middle of each cell in a grid of five by five: i = 7 is column 2, row 1, so
        // the point lies at 0.5 of the width and 0.3 of the height.
        const Vec2 share{(i % STEP_OFF_SAMPLES + 0.5f) / STEP_OFF_SAMPLES,
                         (i / STEP_OFF_SAMPLES + 0.5f) / STEP_OFF_SAMPLES};
        const Vec2 point = body.min + body.Size() * share;
        // Only points where a touch would lift this very cat matter; elsewhere it does not take
        // the tap.
        if (touch->LiftAt(point) != self) continue;
        const Ref<UserInput> under = input->PressableAt(point);
        if (under && under->waitsForTap && under->Interactable() && under->Object() != Object()) covered = under;
    }
    // The count rises only when something is covered. Two steps aside in a row are made; the third
    // time the cat stays and the count starts afresh.
    if (!covered || ++_stepOffCount > STEP_OFF_TRIES) {
        _stepOffCount = 0;
        return false;
    }

    const Rect thing = covered->TouchCollider()->Bounds();
    // toLeft is negative. For a thing from x 2 to 4 and a body from 2 to 3, toLeft is 2 - 3 - 0.2
    // = -1.2 and toRight is 4 - 2 + 0.2 = 2.2, so the cat goes left and ends at 0.8 to 1.8, 0.2
    // clear of the thing. A tie goes right.
    const float toLeft = thing.min.x - body.max.x - STEP_OFF_MARGIN;
    const float toRight = thing.max.x - body.min.x + STEP_OFF_MARGIN;
    const Vec2 aside = Position() + Vec2{-toLeft < toRight ? toLeft : toRight, 0};
    SetFlip(aside);
    SetMove(aside);
    if (!_catmodel->IsPompitto()) SetStatus(run);  // out of the way before the child taps again
    // Must follow SetMove, which gives so short a way the walking speed.
    _agent->speed = _speed_run;
    return true;
}

// Playing the states

void CatSpineController::Animation() {
    // The names of the states serve as animation names here, so renaming a member of CAT_STATUS
    // needs the animation renamed as well.
    switch (Status()) {
        case none: break;
        case idle:
        case walk:
        case run:
        case fly: _skeletonAnimation->SetAnimation(0, ToString(Status()), true); break;
        case twinkle:
            _skeletonAnimation->SetDefaultMix(CatModel::DEFAULT_MIX);
            _motionParticleGo = PlayTwinkleEffect(_skeletonAnimation->Object()->Position());
            [[fallthrough]];
        case tilt:
        case tears:
        case yawm:
        case pee:
        case thirsty:
        case kiss: PlayOnce(ToString(Status()), {this, [this] { SetStatus(idle); }}); break;
        case hunt: PlayHunt(); break;
        // Falls through to Stop: a cat on a toy floats in a loop and decides nothing until it is
        // set going again. A called cat is stopped without a new animation.
        case toy: _skeletonAnimation->SetAnimation(0, "float", true); [[fallthrough]];
        case call: Stop = true; break;
        case jelly: PlayMeal(); break;
        case talk:
        case dance:
        case joy: PlayGreeting(); break;
        case oncatch: PlayLift(); break;
        case offcatch: PlayLanding(); break;
    }

    if (IsMoving(Status())) {
        _catModelPlayController->SetPompittoTailActive(true);
        if (_catModelPlayController->ToyInteraction) _agent->radius = AGENT_RADIUS;
    }
    _agent->avoidancePriority = AvoidancePriority();
}

// These values, 1 to 5, all lie below the numbers InitializedAgent hands out. Two friends of
// different types get 3 and 2, so neither has the same priority as the other on their way to meet.
int CatSpineController::AvoidancePriority() const {
    if (!IsMoving(Status())) return 5;
    if (_catModelPlayController->ToyInteraction) return 1;
    const Ref<CatModel> friendCat = _catmodel->CatModelCollision()->FriendCat;
    if (!friendCat) return 4;
    return _catmodel->Type() <= friendCat->Type() ? 3 : 2;
}

TrackEntry CatSpineController::PlayOnce(const std::string& animation, Action onEnd) {
    // A state that was set in this very frame has not replaced the animation yet, and must not be undone by its end.
    const auto end = [this, onEnd, played = Status()] {
        // If a tilt ends in the frame in which the cat is lifted, the state is already oncatch
        // while played is tilt, so the idle that would follow is dropped.
        if (Status() == played) onEnd();
    };
    return _skeletonAnimation->SetAnimation(0, animation, false).OnComplete({this, end});
}

// The leap waits for the animation's floor event, so the cat travels its one unit during the jump
// and not before. A flipped cat faces right, hence +1.
void CatSpineController::PlayHunt() {
    const auto leap = [this] { HuntJump(Position() + Vec2{_skeletonAnimation->FlipX() ? 1 : -1, 0}); };
    _skeletonAnimation->SetMix("idle", "hunt", 0);
    PlayOnce("hunt", {this, &CatSpineController::RandomStatus}).OnEvent("floor", {this, leap});
}

void CatSpineController::PlayMeal() {
    Stop = true;
    AgentStandPosition();
    _catmodel->SetInteraction(false);
    Extension::Play3D(fmt::format("contents_{}_eat_fish", GetStringCatSoundkey(_catmodel->Type())), Position());
    // Does not go through PlayOnce, whose end is skipped when the state has changed: EndMeal has
    // to take back Stop and the interaction whatever the state is.
    _skeletonAnimation->SetAnimation(0, "jelly", false).OnComplete({this, &CatSpineController::EndMeal});
}

void CatSpineController::EndMeal() {
    // Only a wished-for meal pays. The wish is reset right after, so one wish cannot pay twice.
    if (_catModelPlayController->WantToyType == TOY_TYPE::jelly) {
        _catModelPlayController->PayWish("jellyfish");
        _catModelPlayController->WantToyReset();
    }
    Stop = false;
    _catmodel->SetInteraction(true);
    RandomStatus();
}

// A talking cat turns to its friend, while dance and joy show an effect instead. If another state
// breaks in, PlayOnce skips the end, so whatever interrupts must release the friend itself, as
// accepting a wish does.
void CatSpineController::PlayGreeting() {
    const Ref<CatModelCollision> senses = _catmodel->CatModelCollision();
    if (Status() != talk) {
        _motionParticleGo = PlayJoyEffect(Position());
    } else if (senses->FriendCat) {
        SetFlip(senses->FriendCat->Object()->Position());
    }
    PlayOnce(ToString(Status()), {this, [this, senses] {
                                      senses->ReleaseFriendCat();
                                      RandomStatus();
                                  }});
}

void CatSpineController::PlayLift() {
    // With the agent on, it would go on steering the cat along the floor while it is carried.
    SetAgentActive(false);
    _agent->radius = 1;
    _catmodel->SetSortingOrder(CARRIED_SORTING_ORDER);
    _catModelPlayController->SkeletonPosition(CARRIED_HEIGHT, 1);
    _skeletonAnimation->SetAnimation(0, "float", true);
}

void CatSpineController::PlayLanding() {
    constexpr float FALL_SECONDS = 0.5f;

    // The agent puts the cat on the nearest floor at once; its picture follows from where it was let go.
    const Ref<SceneObject> body = _skeletonAnimation->Object();
    // Read before the warp, which moves the cat and its picture with it. Dropped at y 3 above a
    // floor at y 1, the picture is put back to 3 and comes down within half a second.
    const Vec2 droppedAt = body->Position();
    SetAgentActive(true);
    InitializedAgent();
    _agent->Warp(Position());
    body->SetPosition(droppedAt);
    _catModelPlayController->SkeletonPosition(CatModel::STANDING_HEIGHT, FALL_SECONDS).OnComplete(this, [this] {
        _motionParticleGo = PlayEffect("character/07_mini_spread_burst", Position(), "contents_cat_land");
    });
    _catmodel->SetSortingOrder(ContentSelectManager::TransparencySortIndex);
    if (StepOffWaiting()) return _skeletonAnimation->SetDefaultMix(CatModel::DEFAULT_MIX);  // it lands running

    const auto stand = [this] {
        EndCatchMotion();
        _skeletonAnimation->SetDefaultMix(CatModel::DEFAULT_MIX);
    };
    // The landing starts without blending from the float; stand brings the usual mix back when it
    // is over.
    _skeletonAnimation->SetDefaultMix(0);
    PlayOnce("land", {this, stand}).SetTimeScale(2);
}

}  // namespace Tuvani::Velvetpaw
