// The tutorial's third lesson: the house dims, and the child drags two cats onto the combining toy.
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/guides/hands_guide.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/combine/combine_ui.h"
#include "toys/combine/toy_item_combine.h"
#include "toys/toy_interaction.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float DIM_ALPHA = 0.65f;
constexpr float DIM_SECONDS = 0.5f;
constexpr int WORLD_CANVAS_ORDER = 900;
constexpr int WORLD_CANVAS_OVER_DIM = 1000;
constexpr Vec2 HAND_ABOVE{0, 1};

constexpr int DRESSING_ROOM_AREA = 1;
constexpr Vec2 DRESSING_ROOM_VIEW{-24, 0};
constexpr float PAN_OUT_SECONDS = 2;
constexpr float PAN_BACK_SECONDS = 1;

// Searches anew at each call and gives null until the card hangs on the world canvas, so it can be
// polled.
Ref<CombineUI> FindCard() {
    return UIManager::Instance()->WorldCanvas()->Object()->GetComponentInChildren<CombineUI>();
}

void SetSenses(Ref<CatModel> cat, bool active) {
    // Both flags switch something off, hence the negation: SetSenses(cat, false) sets them to
    // true.
    cat->CatModelCollision()->StopUpdate = !active;
    cat->CatModelCollision()->BlockFriendCollision = !active;
}

// The state goes with the animation: a meal or a pounce that is cut short would never end by itself.
void Stand(Ref<CatModel> cat) {
    const auto controller = cat->CatModelPlayController();
    controller->FriendMotionCancel();
    controller->AgentStandPosition();
    controller->SpineControllerActive(cat->IsPompitto());  // the guide waits for its speech
    controller->SetStatus(CAT_STATUS::idle);
    cat->Skeleton()->SetAnimation(0, "idle", true);
}

/// Eggs and babies stay under the dim, where a child cannot reach them, but the cat in front is the one that a touch
/// finds: one that stands before a cat of the lesson would hide it from the child's finger.
std::vector<Ref<BoxCollider>> SetEggsAndBabiesAside() {
    std::vector<Ref<BoxCollider>> aside;
    for (const auto& cat : CatManager::Instance()->CatModels) {
        const auto box = cat->GetComponent<BoxCollider>();
        // A box that is already off is not noted down, so ClearStage does not switch on one that
        // was off before the lesson.
        if (cat->catData->level >= GROWN_LEVEL || !box || !box->IsEnabled()) continue;
        box->SetEnabled(false);
        aside.push_back(box);
    }
    return aside;
}

// Takes a cat out of whatever it is doing, be it held by the finger or busy on a toy, and leaves
// it idle and out of reach. GuideDrag gives the touch back to the cats of the lesson, ClearStage
// to the others, and LetGo to the guide.
Task Freeze(Ref<CatModel> cat) {
    const auto controller = cat->CatModelPlayController();
    SetSenses(cat, false);
    controller->HideBallon();
    if (controller->IsCatch()) {
        controller->OffCatch(true);
        controller->AllStatusReset();
    }
    if (cat->IsActiveToy) controller->StopToy();
    controller->AgentStandPosition();
    co_await Frames(2);
    // Standing comes after the two frames, so that idle has the last word over what the calls
    // above still set in motion.
    Stand(cat);
    cat->SetInteraction(false);
}

}  // namespace

Task ContentSelectTutorial::ThirdTutorial() {
    FirebaseManager::Instance()->SessionStart("tutorial_upgrade_cat");
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
    if (Owns(CAT_TYPE::orange)) {  // the egg came while the house was being left, and cannot be made again
        SaveTutorialIndex();
        SetIsTutorial(false);
        co_return;
    }
    // A sherbet cat that is still an egg or a baby holds the lesson here until it has grown.
    co_await Until([] { return IsGrown(CAT_TYPE::sherbet); });

    const auto machine = ToyManager::Instance()->GetToyItem(TOY_TYPE::combine).As<ToyItemCombine>();
    // Kept because StageCombine hangs the machine on the tutorial pivot, and ClearStage destroys
    // that pivot.
    const auto machineParent = machine->Object()->Parent();
    co_await StageCombine(machine);
    co_await GuideBothCats(machine);
    co_await Until([] { return static_cast<bool>(Cat(CAT_TYPE::orange)); });

    // Saved as soon as the new cat is there, before the closing scenes. If the house is left
    // during those, the next run goes straight to EndTutorial.
    SaveTutorialIndex();
    // Must come before ClearStage, or the machine would be destroyed together with the pivot.
    machine->Object()->SetParent(machineParent);
    co_await ClearStage();

    const auto guide = Cat(CAT_TYPE::pompitto);
    Halt(guide, "talk");
    co_await ContentSelectManager::Instance()->WaitForSound("narr_kitten_14");
    // ClearStage passes over the guide when it frees the cats, so this is where the guide can be
    // touched and moves about again.
    LetGo(guide);

    co_await ShowNewRoom();
    co_await GameTutorial();
}

Task ContentSelectTutorial::StageCombine(Ref<ToyItemCombine> machine) {
    const auto ui = UIManager::Instance();
    Extension::Play("narr_kitten_18");
    ui->UI_PopupClose();
    ui->SetInteractionCanvasGroupAll(false);
    SetIsTutorial(true);
    // Nothing can be dragged while the stage is set; GuideBothCats turns it on again.
    ContentSelectTouchManager::Instance()->SetDrag(false);
    // The cats are frozen one after another, two frames for each, so five cats take about ten
    // frames.
    for (const auto& cat : CatManager::Instance()->GrownCats()) co_await Freeze(cat);
    _setAside = SetEggsAndBabiesAside();

    ui->WorldCanvas()->sortingOrder = WORLD_CANVAS_OVER_DIM;
    _tutorialPivot->SetActive(true);
    machine->Object()->SetParent(_tutorialPivot);
    for (const auto type : {CAT_TYPE::sherbet, CAT_TYPE::strawberry}) Cat(type)->Object()->SetParent(_tutorialPivot);
    _tutorialDim->Object()->SetActive(true);
    co_await Tween::Fade(_tutorialDim, DIM_ALPHA, DIM_SECONDS).From(0);
}

Task ContentSelectTutorial::GuideBothCats(Ref<ToyItemCombine> machine) {
    machine->ShowCombineUIRefresh();
    // The card may come some frames after the refresh, and FindCard must not be used before it is
    // there.
    co_await Until([] { return static_cast<bool>(FindCard()); });
    const auto card = FindCard();
    card->SetButtonEnabled(false);
    co_await Seconds(1);

    card->FocusScaling();
    ContentSelectTouchManager::Instance()->SetDrag(true);
    // One cat at a time: the second stays untouchable, as Freeze left it, until the first is on
    // the machine.
    for (const auto type : {CAT_TYPE::strawberry, CAT_TYPE::sherbet}) {
        // Time has passed since Freeze, so a cat that has slipped into another animation is put
        // back to idle before the hand points at it.
        if (Cat(type)->Skeleton()->AnimationName() != "idle") Stand(Cat(type));
        co_await GuideDrag(Cat(type), machine);
    }
    card->FocusScalingOff();
}

// The hand comes back whenever the cat is let go somewhere else.
Task ContentSelectTutorial::GuideDrag(Ref<CatModel> cat, Ref<ToyItemCombine> machine) {
    const auto controller = cat->CatModelPlayController();
    // Asked for once per cat, and only after the cat before it has taken its place, so the second
    // hand points to a seat that is still free.
    const auto seat = machine->GetInteractionEmpty()->Object();
    cat->SetInteraction(true);
    while (!cat->IsActiveToy) {
        // Set again on each round, because the cat may have been put down far from where it was
        // picked up.
        _handDrag->startSpot->SetPosition(cat->Object()->Position() + HAND_ABOVE);
        _handDrag->endSpot->SetPosition(seat->Position() + HAND_ABOVE);
        _handDrag->Object()->SetActive(true);
        co_await Until([controller] { return controller->CAT_STATUS == CAT_STATUS::oncatch; });

        _handDrag->trailRenderer->Clear();
        _handDrag->Object()->SetActive(false);
        co_await Until([controller] { return controller->CAT_STATUS != CAT_STATUS::oncatch; });
        // Gives the drop one more frame to set IsActiveToy. Without it the hand could flash up
        // again over a cat that has just been seated.
        co_await NextFrame();
    }
}

Task ContentSelectTutorial::ClearStage() {
    const auto ui = UIManager::Instance();
    SetIsTutorial(false);
    co_await Tween::Fade(_tutorialDim, 0, DIM_SECONDS);
    _tutorialDim->Object()->SetActive(false);
    Destroy(_tutorialPivot);  // the cats left it when they jumped off the machine
    for (const auto& box : _setAside) {
        // A cat may have gone since the lesson began, and its box with it.
        if (box) box->SetEnabled(true);
    }
    _setAside.clear();
    ui->WorldCanvas()->sortingOrder = WORLD_CANVAS_ORDER;
    ui->SetInteractionCanvasGroupAll(true);
    co_await Seconds(1);

    for (const auto& cat : CatManager::Instance()->GrownCats()) {
        SetSenses(cat, true);
        // The guide still has to speak its line, so it stays untouchable until ThirdTutorial lets
        // it go.
        if (cat->IsPompitto()) continue;
        cat->CatModelPlayController()->AllStatusReset();
        cat->SetInteraction(true);
    }
}

Task ContentSelectTutorial::ShowNewRoom() {
    const auto touch = ContentSelectTouchManager::Instance();
    const int storedArea = UserControl::UserData().ContentSelectData.ContentArea[HOUSE_WORLD];
    // The larger of the two is taken so that a house that is already further open does not shrink:
    // a stored 0 becomes 1, a stored 3 stays 3. It has to come before the pan, for the camera goes
    // no further than the open boundary.
    touch->ExtentionWorld(HOUSE_WORLD, std::max(DRESSING_ROOM_AREA, storedArea));
    co_await EndOfFrame();

    CatManager::Instance()->CatchAlloff();
    // The block outlives this method and keeps the child's touches out during the pan;
    // GameTutorial closes it.
    UIManager::Instance()->CreateBlock(true);
    const auto sparkle = DEffectManager::Instance()->PlayInatantiate("contents_select/33_full_sparkle");
    // As a child of the camera the sparkle stays in the middle of the view while the camera pans.
    sparkle->SetParent(Camera::Main()->Object());
    sparkle->SetLocalPosition({0, 0});
    UIManager::Instance()->UI_PopupClose();
    Extension::Play("contents_scroll_particle");

    // By the clock, for a cat list that is just closing may start a pan of its own, which ends ours without a word.
    touch->SetCameraMove(DRESSING_ROOM_VIEW, {}, PAN_OUT_SECONDS);
    co_await Seconds(PAN_OUT_SECONDS);
    touch->SetCameraMove({0, 0}, {}, PAN_BACK_SECONDS);
    // Lets the camera arrive before GameTutorial brings up the game button.
    co_await Seconds(PAN_BACK_SECONDS);
}

}  // namespace Tuvani::Velvetpaw
