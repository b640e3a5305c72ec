/*
 * Brings a running game back to the house from wherever it is, then checks that the house
 * responds. A loop waits half a second, looks at the scene and makes one small move, such as
 * closing a popup or following a lesson, until the cat button is free. The checks for the cat
 * list, the scrolling and the lifting go through the same way home before each try. Both loops
 * have a limit, after which the run fails.
 */
#include "journeys/patient_player.h"

#include "data/game_data.h"
#include "journeys/mini_game_steps.h"
#include "journeys/showcase_steps.h"
#include "journeys/tutorial_steps.h"
#include "journeys/world_steps.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace patient_player {
namespace {

using namespace Tuvani::Velvetpaw;
using namespace world_steps;
using drive::Driver;
using drive::Selector;
using drive::With;

// 600 steps of half a second allow at least five minutes of waiting before the game counts as
// stuck.
constexpr int MOST_STEPS = 600;
constexpr double STEP_SECONDS = 0.5;
constexpr int MOST_TRIES = 12;

bool CanTap(Driver& game, const Selector& selector) {
    // Sees comes first, because Find's object is used without a check of its own.
    return game.Sees(selector) && drive::ObstacleToTapping(*game.Find(selector).object).empty();
}

bool TapIfFree(Driver& game, const Selector& selector) {
    // The condition is part of the selector, so when several objects match, a covered one does not
    // hide a free one.
    const Selector free = selector.Where("that is free", [](const SceneObject& object) {
        return drive::ObstacleToTapping(const_cast<SceneObject&>(object)).empty();
    });
    if (!game.Sees(free)) return false;
    game.Tap(free);
    return true;
}

bool ClosePopup(Driver& game) {
    // Stops at the first button that could be tapped, so one step closes one popup at most.
    return TapIfFree(game, "Close") || TapIfFree(game, "Confirm") || TapIfFree(game, "LeaveViewButton");
}

bool FollowHand(Driver& game) {
    if (!game.Sees(With("HandsGuideTouch"))) return false;
    game.Tap(With("HandsGuideTouch"));
    return true;
}

bool IsHouseFree(Driver& game) {
    return game.Scene() == GameData::ContentSelectInsideScene && !game.IsLoading() && tutorial_steps::IsOver() &&
           game.Count(With("PopupUIBase")) == 0 && CanTap(game, "CatButton");
}

void LeaveGarden(Driver& game) {
    // A popup or a guiding hand comes first; with the cat button still covered, nothing else is
    // tried in this step.
    if (ClosePopup(game) || FollowHand(game) || !CanTap(game, "CatButton")) return;
    BringIntoView(game, Toy(TOY_TYPE::balloon));
    // The scene is read again because it may have changed while the balloon was brought into view.
    if (game.Scene() == GameData::ContentSelectOutsideScene) TapIfFree(game, Toy(TOY_TYPE::balloon));
}

// Does not check whether a tap had its effect: GoHome waits and looks afresh before the next step,
// so a missed tap is simply tried again.
void TakeAStep(Driver& game) {
    const std::string scene = game.Scene();
    if (scene == GameData::ContentSelectInsideScene) {
        if (!tutorial_steps::IsOver()) return tutorial_steps::TakeNextStep(game);
        if (game.Sees("LeverGuide")) return showcase_steps::TurnLever(game);
        if (const auto capsule = Selector("Capsule").Under("HiddenBallMachine*"); game.Sees(capsule)) game.Tap(capsule);
        if (ClosePopup(game) || FollowHand(game)) return;
        if (!CanTap(game, "CatButton")) TapIfFree(game, "AlbumButton");  // the first photo leads there
    } else if (scene == GameData::ContentSelectOutsideScene) {
        LeaveGarden(game);
    } else if (scene == GameData::HomeScene) {
        if (!TapIfFree(game, "Play") && !TapIfFree(game, "Close")) game.Back();
    } else if (scene == GameData::GameRewardScene) {
        if (game.Sees("LeverGuide")) MiniGames::TurnCapsuleMachine(game);
    } else if (scene != "1.Logo" && scene != "2.Splash" && scene != "00.Intro") {
        // The three scenes named in the condition get no input and are left to pass. Others are
        // left by a button if one is free, otherwise with Back.
        if (!TapIfFree(game, "DeclineButton") && !TapIfFree(game, "HomeButton")) game.Back();
    }
}

bool OpensTheCatList(Driver& game, int) {
    game.Tap("CatButton");
    game.WaitSeconds(1.5);
    return game.Sees(With("CatListPopupUI"));
}

bool ScrollsTheView(Driver& game, int) {
    const float before = CameraX();
    // The target lies 4 away on either side: from 0 it is -4, from -6 it is -2. Moving more than 1
    // is enough to pass.
    ScrollTo(game, before < -5 ? before + 4 : before - 4);
    return std::abs(CameraX() - before) > 1;
}

bool LiftsACat(Driver& game, int tries) {
    const auto isIn = [](CAT_STATUS status, bool wanted) {
        return With("CatModel").Where("grown", [=](const SceneObject& object) {
            const auto cat = object.GetComponent<CatModel>()->CatModelPlayController();
            // A cat without a play controller matches neither question, so it is never picked and
            // never counted as lifted.
            return cat && (cat->CAT_STATUS == status) == wanted;
        });
    };
    const auto cats = game.FindAll(isIn(CAT_STATUS::oncatch, false));
    if (cats.empty()) return false;
    // With three cats, try 4 takes the one at index 1.
    const Selector cat(cats[tries % cats.size()].object);  // another at each try, as some are busy
    BringIntoView(game, cat);
    if (!CanTap(game, cat)) return false;  // such as under a wish balloon, which takes the touch
    const Vec2 point = game.PointOf(cat);
    game.Down(point);
    game.Slide(point + Vec2(40, -80), 0.15);
    // Counted while the finger is still down, since letting go may put the cat back.
    const bool isLifted = game.Count(isIn(CAT_STATUS::oncatch, true)) == 1;
    game.Up();
    return isLifted;
}

/// Something may still be on its way, such as the daily gift or a cat in the balloon, and spoil a try.
void Expect(Driver& game, const char* what, bool (*attempt)(Driver&, int tries)) {
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        // Each try starts from a free house. This also closes the cat list that the check before
        // it left open.
        GoHome(game);
        if (attempt(game, tries)) return;
    }
    game.Fail(fmt::format("The house does not react: nothing {}.", what));
}

}  // namespace

void GoHome(Driver& game) {
    // A fixed size gives the drag distances further down the same meaning in every run.
    game.Resize(1280, 720);
    for (int steps = 0; steps < MOST_STEPS; ++steps) {
        game.WaitSeconds(STEP_SECONDS);
        if (IsHouseFree(game)) return;
        if (game.WantsToQuit()) game.Fail("The game ended by itself.");
        if (!game.IsLoading()) TakeAStep(game);
    }
    game.Fail("A dead end: there is no way back to the house.");
}

void ExpectTheHouseToReact(Driver& game) {
    Expect(game, "opens the cat list", OpensTheCatList);
    Expect(game, "scrolls the view", ScrollsTheView);
    Expect(game, "lifts a cat", LiftsACat);
}

}  // namespace patient_player
