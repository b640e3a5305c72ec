/*
 * Plays the game's lessons by looking at the screen and doing the one thing it asks for, again and
 * again. TakeNextStep makes a single move and a short wait, and PlayUntil repeats it until a
 * condition holds or the patience runs out. In the house, ActInHouse tries the possible moves in
 * order of urgency; in another scene the back key is pressed. RaiseCat uses the same care for one
 * cat outside the lessons. Progress is read from the saved data, not from the picture.
 */
#include "journeys/tutorial_steps.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/guides/hands_guide.h"
#include "foundation/input/user_input.h"
#include "journeys/world_steps.h"
#include "world/touch/content_select_touch_manager.h"

namespace tutorial_steps {
namespace {

using namespace Tuvani::Velvetpaw;
using drive::Driver;
using drive::Selector;
using drive::With;
using drive::WorldToScreen;
using world_steps::Cat;

constexpr double MOMENT = 0.25;
// At 0.25 seconds a step, this allows 300 seconds of waiting, besides the time the moves take.
constexpr int MOST_STEPS = 1200;
constexpr float BALLOON_REACH = 0.6f;  // less than half the way to the next egg

bool TapIfSeen(Driver& game, const Selector& selector) {
    if (!game.Sees(selector)) return false;
    game.Tap(selector);
    return true;
}

/// A passing cat's wish may lie over it, and a tap on that would lead somewhere else.
bool TapIfUncovered(Driver& game, const Selector& selector) {
    if (!game.Sees(selector)) return false;
    const auto target = game.Find(selector);
    // The driver counts screen points from the top and the raycast from the bottom, so y is turned
    // over: 100 from the top of a 720 high screen becomes 620.
    const auto hit = EventSystem::Raycast({target.screen.x, Screen::Size().y - target.screen.y});
    return (!hit || hit == target.object) && TapIfSeen(game, selector);
}

Selector BalloonOver(float x) {
    // A balloon is matched by place and by picture, as it may belong to a grown cat that is
    // passing and wishes for a toy.
    return With("CatBalloonUI").Where("a baby's", [x](const SceneObject& balloon) {
        const std::string wish = balloon.Find("Talk/Wish")->GetComponent<Image>()->picture.Name();
        return std::abs(balloon.Position().x - x) < BALLOON_REACH &&
               (wish.ends_with("bottle") || wish.ends_with("growup"));
    });
}

/// One tap, if the egg or the baby wants one.
bool CareFor(Driver& game, CAT_TYPE type) {
    if (LevelOf(type) != EGG_LEVEL && LevelOf(type) != BABY_LEVEL) return false;
    const auto cat = game.Find(Cat(type));
    // A baby is cared for through its balloon, an egg by a tap on itself, and that only while it
    // accepts clicks.
    if (LevelOf(type) == BABY_LEVEL) return TapIfUncovered(game, BalloonOver(cat.world.x));
    // A grown cat that stands before the egg would take the tap, and is left to walk on.
    const Vec2 egg = cat.object->GetComponent<Collider>()->Bounds().Center();
    return cat.object->GetComponent<UserInput>()->useClick && !ContentSelectTouchManager::Instance()->LiftAt(egg) &&
           TapIfUncovered(game, Cat(type));
}

bool FollowHand(Driver& game) {
    // A hand that drags is followed from its start to its end; for one that points, a tap on the
    // hand itself will do.
    if (game.Count(With("HandsGuideDrag")) > 0) {
        const auto hand = game.Get<HandsGuideDrag>();
        game.Drag(WorldToScreen(hand->startSpot->Position()), WorldToScreen(hand->endSpot->Position()));
        return true;
    }
    return TapIfSeen(game, With("HandsGuideTouch"));
}

bool AnswerPopup(Driver& game) {
    if (game.Count(With("PopupUIBase")) == 0) return false;
    // The one on top, as the cat list's coins may have opened another over it.
    TapIfSeen(game, Selector("Panel/Close").Where("that is free", [](const SceneObject& close) {
        return drive::ObstacleToTapping(const_cast<SceneObject&>(close)).empty();
    }));
    // True even when no close button was free: while a popup is open, nothing behind it should be
    // tried.
    return true;
}

/// A cat that stands before the present would take the tap, so it is carried aside first.
bool TapPresent(Driver& game, const Selector& present) {
    if (!game.Sees(present)) return false;
    const Vec2 point = game.PointOf(present);
    const Vec2 world = Camera::Main()->ScreenToWorldPoint({point.x, static_cast<float>(Screen::Height()) - point.y});
    if (!ContentSelectTouchManager::Instance()->LiftAt(world)) return TapIfSeen(game, present);
    // Carries the cat towards the middle, so it stays on the screen: from the left half to the
    // right, and the other way round.
    const float aside = point.x < static_cast<float>(Screen::Width()) / 2 ? 250.f : -250.f;
    game.Drag(point, point + Vec2(aside, 60));
    // The present has not been tapped yet, but the step is used up; a later step finds it free.
    return true;
}

bool OpenPresent(Driver& game) {
    return TapIfSeen(game, "CoinGift") || TapPresent(game, Selector("Gift*").Under("Toy_combine"));
}

bool PressMachineButton(Driver& game) {
    return game.Count(Selector("Ready").Under("Toy_combine")) > 0 && TapIfSeen(game, "CombineButton");
}

void ActInHouse(Driver& game) {
    // The order matters: a guiding hand, a popup or a dimmed screen takes the touches, so each is
    // dealt with before anything in the room.
    if (FollowHand(game) || AnswerPopup(game) || TapIfSeen(game, "HudDim/CatButton")) return;
    // Presents, machine and eggs are looked for with the camera at the middle. While the Block is
    // there, the view is left alone.
    if (std::abs(world_steps::CameraX()) > 1 && game.Count("AbsoluteCanvas/Block") == 0) world_steps::ScrollTo(game, 0);
    if (OpenPresent(game) || PressMachineButton(game)) return;
    // The orange egg is left alone until the games have been shown.
    for (const auto type : {CAT_TYPE::strawberry, CAT_TYPE::sherbet}) CareFor(game, type);
    if (game.Sees("GameButton")) CareFor(game, CAT_TYPE::orange);
}

}  // namespace

void EnterHouse(Driver& game) {
    game.TapWhenShown("Play");
    game.WaitForScene("00.Intro");
    game.WaitSeconds(MOMENT);
    TapIfSeen(game, "Skip");
    world_steps::WaitForHouse(game);
}

void TakeNextStep(Driver& game) {
    // While loading, nothing is pressed and the step is only a wait.
    if (!game.IsLoading()) game.Scene() == GameData::ContentSelectInsideScene ? ActInHouse(game) : game.Back();
    game.WaitSeconds(MOMENT);
}

void PlayUntil(Driver& game, const std::string& what, const std::function<bool()>& condition) {
    // The condition is asked before the first step, so nothing is touched when it already holds.
    for (int steps = 0; !condition(); ++steps) {
        if (steps == MOST_STEPS) game.Fail("the lessons never came to " + what);
        TakeNextStep(game);
    }
}

void PlayTutorial(Driver& game) { PlayUntil(game, "their end", IsOver); }

void RaiseCat(Driver& game, CAT_TYPE type) {
    world_steps::BringIntoView(game, Cat(type));
    // The cat's own opening time is added to the usual patience: an openTime of 60 gives 240 more
    // steps, 1440 in all.
    const int waitingSteps = static_cast<int>(GameData::Instance()->GetDBCatData(type).openTime / MOMENT);
    for (int steps = 0; LevelOf(type) != GROWN_LEVEL; ++steps) {
        if (steps == waitingSteps + MOST_STEPS) game.Fail(fmt::format("{} never grew up", type));
        // Popups go first, since one may lie over the cat; care is then left to the next step.
        if (!AnswerPopup(game)) CareFor(game, type);
        game.WaitSeconds(MOMENT);
    }
}

int LevelOf(CAT_TYPE type) {
    const auto cat = UserControl::UserData().userCatData.GetCatData(type);
    // A cat without saved data gives -1, so callers need not ask first whether it is owned.
    return cat ? cat->level : -1;
}

int LessonsDone() { return Prefs::GetInt(DGameKeyBundle::InsideTutorialIndex); }

// The orange cat's egg is the last to be cared for, so its being grown stands for the end of the
// lessons.
bool IsOver() { return LevelOf(CAT_TYPE::orange) == GROWN_LEVEL; }

}  // namespace tutorial_steps
