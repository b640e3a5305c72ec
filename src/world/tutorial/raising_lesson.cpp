// The tutorial's first lesson: the child hatches and raises the strawberry cat while the guide flies about.
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/bezier_curve.h"
#include "engine/tween/tween.h"
#include "foundation/input/user_input.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

// As shares of the flight path.
constexpr float FLIGHT_START = 0.06f;
// Lies a little below FLIGHT_START, so the first step of the loop starts inside the range and is
// not taken for an arrival at this end.
constexpr float NEAR_END = 0.05f;
constexpr float FAR_END = 0.9f;
// In shares of the path per second. The way from NEAR_END to FAR_END is 0.85 of the path and so
// takes 3.4 s.
constexpr float FLIGHT_SPEED = 0.25f;

constexpr float REST_SECONDS = 4;
constexpr float DESCENT_SECONDS = 0.5f;

// FirstTutorial passes false before the lesson and true after the reward. The calls belong
// together: leaving the lesson between them would keep toys, world and canvas switched off.
void SetHouseInteraction(bool active) {
    ToyManager::Instance()->DecoInterction(active);
    ContentSelectManager::Instance()->SetTouchInteraction(active);
    UIManager::Instance()->SetInteractionCanvasGroup(UIManager::Instance()->UICanvasGroup(), active);
}

// Taps are taken by the box that the cat already has. The new component is returned because
// PompittoMove has to destroy it when the flight is over.
Ref<UserInput> MakeTappable(Ref<CatModel> cat) {
    const auto input = cat->Object()->AddComponent<UserInput>();
    input->colliderType = UserInput::EColliderType::Box;
    input->touchCollider = cat->GetComponent<BoxCollider>();
    input->useClick = true;
    return input;
}

/// Its agent puts the guide on the floor at once, and its picture sinks after it.
void Land(Ref<CatModel> guide) {
    const auto controller = guide->CatModelPlayController();
    // Read before the reset and written back after it, so that the descent starts at the height of
    // the flight and not on the floor.
    const Vec2 inTheAir = guide->Skeleton()->Object()->Position();
    controller->CatSpineController()->ResetSpine();
    guide->Skeleton()->Object()->SetPosition(inTheAir);
    controller->SkeletonPosition(CatModel::STANDING_HEIGHT, DESCENT_SECONDS);
}

}  // namespace

Task ContentSelectTutorial::FirstTutorial() {
    FirebaseManager::Instance()->SessionStart("tutorial_break_egg");
    SetHouseInteraction(false);
    co_await PompittoMove();
    auto& cats = UserControl::UserData().userCatData;
    cats.CatReward(cats.GetCatData(CAT_TYPE::strawberry));
    SetHouseInteraction(true);
    SaveTutorialIndex();
    co_await NextFrame();
}

Task ContentSelectTutorial::PompittoMove() {
    co_await EndOfFrame();
    const auto guide = Cat(CAT_TYPE::pompitto);
    const auto controller = guide->CatModelPlayController();
    Halt(guide, "talk");
    controller->CatSpineController()->MotionParticleRelease();
    controller->CatSpineController()->SetFlip(false);
    // From here on the curve places the guide, so its agent must not move it as well.
    controller->SetAgentActive(false);
    guide->Object()->SetPosition(_curve->GetPointAt(0));
    co_await IntroduceEgg();

    controller->SetPompittoTailActive(true);
    guide->Skeleton()->SetAnimation(0, "fly", true);
    guide->UserInput = MakeTappable(guide);
    guide->UserInput->onPress.Add(this, &ContentSelectTutorial::OnPress);
    co_await FlyUntilGrown(guide);

    // The field is emptied first, so the guide never holds an input that is already destroyed.
    Destroy(std::exchange(guide->UserInput, nullptr));
    Land(guide);
    co_await CelebrateFirstCat(guide);
}

// The kitten cannot be touched while the narrator speaks. A lesson that is taken up again may find
// it hatched already, and then the two lines about the egg are passed over.
Task ContentSelectTutorial::IntroduceEgg() {
    const auto world = ContentSelectManager::Instance();
    const auto kitten = Cat(CAT_TYPE::strawberry);
    kitten->SetInteraction(false);
    co_await world->WaitForSound("narr_kitten_6");
    if (kitten->catData->level == EGG_LEVEL) {
        CatManager::Instance()->EggReadyJump();
        co_await world->WaitForSound("narr_kitten_7");
        co_await world->WaitForSound("narr_kitten_9");
    }
    kitten->SetInteraction(true);
}

// Flies to and fro between the two ends and rests at each, until the strawberry cat is grown. The
// first stretch takes 0.06 / 0.25 = 0.24 s, which is the pace of the loop after it.
Task ContentSelectTutorial::FlyUntilGrown(Ref<CatModel> guide) {
    co_await Tween::Move(guide->Object(), _curve->GetPointAt(FLIGHT_START), FLIGHT_START / FLIGHT_SPEED)
        .SetEase(Ease::Linear);
    float ratio = FLIGHT_START;
    float direction = 1;
    float rest = 0;
    // The wait for the next frame stands in the loop's header, so every `continue` below still
    // gives up the frame.
    for (; !IsGrown(CAT_TYPE::strawberry); co_await NextFrame()) {
        if (guide->Skeleton()->AnimationName() == "talk") continue;
        if (rest > 0) {
            rest -= Time::Delta();
            continue;
        }
        ratio += Time::Delta() * direction * FLIGHT_SPEED;
        if (ratio >= NEAR_END && ratio <= FAR_END) {
            guide->Object()->SetPosition(_curve->GetPointAt(ratio));
            continue;
        }
        // Without the clamp a long frame could trap the guide at the end: from 0.895 a step of 0.1
        // s leads to 0.92, and a step of 0.016 s back only to 0.916, which is still outside and
        // would turn it again.
        ratio = std::clamp(ratio, NEAR_END, FAR_END);
        direction = -direction;
        rest = REST_SECONDS;
        guide->CatModelPlayController()->CatSpineController()->SetFlip(direction < 0);
    }
}

// A tap counts only in plain flight, so an answer that is still playing is not cut off. The answer
// plays once with "fly" queued behind it, which makes the guide ready for the next tap.
void ContentSelectTutorial::OnPress(Ref<UserInput>) {
    const auto skeleton = Cat(CAT_TYPE::pompitto)->Skeleton();
    if (skeleton->AnimationName() != "fly") return;
    const bool twinkles = Random::Range(0, 2) != 0;
    Extension::Play(twinkles ? "contents_pompitto_select" : "contents_pompitto_select_02");
    skeleton->SetAnimation(0, twinkles ? "twinkle" : "joy", false);
    skeleton->AddAnimation(0, "fly", true);
}

Task ContentSelectTutorial::CelebrateFirstCat(Ref<CatModel> guide) {
    const auto kitten = Cat(CAT_TYPE::strawberry);
    Extension::Play("narr_kitten_13_2");
    guide->IsActiveToy = true;
    Halt(guide, "joy");
    Halt(kitten, "joy");
    // Halt repeats the animation, so there is no end to wait for; the length of one round is used
    // instead.
    co_await Seconds(guide->Skeleton()->Current().Duration());

    kitten->CatModelPlayController()->SpineControllerActive(false);
    kitten->CatModelPlayController()->SetStatus(CAT_STATUS::idle);
    LetGo(guide);
}

}  // namespace Tuvani::Velvetpaw
