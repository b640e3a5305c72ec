/*
 * Performs the steps of the showcase and the capsule machine as taps and drags on the running
 * game. Taps on a toy are repeated until the game answers with a sound or a changed state, as
 * something else may catch them. A capsule takes a fixed order: tap the machine, turn the lever,
 * open the capsule, wait for the reveal to end. Figures and fullness are read from the user data,
 * not from the screen.
 */
#include "journeys/showcase_steps.h"

#include "data/user_control.h"
#include "engine/physics/physics.h"
#include "toys/hidden/toy_item_ball_machine.h"
#include "world/touch/touch_manager.h"

namespace showcase_steps {

using namespace Tuvani::Velvetpaw;
using drive::Driver;
using drive::Selector;
using drive::With;
using world_steps::Toy;

namespace {

const char* const CLOSE_BUTTON = "LeaveViewButton";

/// A cat that stands in front of the toy would be picked up instead.
void TapToy(Driver& game, TOY_TYPE type, float height) {
    world_steps::BringIntoView(game, Toy(type));
    const auto toy = game.Find(Toy(type)).object;
    const Vec2 point = toy->Position() + Vec2(0, height);
    // The wait ends when the toy's collider is on and nothing on the target layer covers the very
    // point that will be tapped.
    game.WaitUntil("the toy can be tapped", [&] {
        return toy->GetComponent<Collider>()->IsEnabled() &&
               !Physics::OverlapPoint(point, LayerMask::Of({TouchManager::LAYER_TARGET_A}));
    });
    game.Tap(drive::WorldToScreen(point));
}

/// A cat's balloon may take a tap, so a child tries again.
void TapToyUntil(Driver& game, TOY_TYPE type, float height, const std::function<bool()>& answered) {
    constexpr int MOST_TRIES = 10;
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        TapToy(game, type, height);
        if (answered()) return;
        game.WaitSeconds(1);
    }
    game.Fail(fmt::format("the {} does not answer", type));
}

/// Whether a sound has played since this was made.
auto Listen(Driver& game, std::string key) {
    // The count is taken when the lambda is made, so it has to be made before the action it
    // listens for. If the sound was heard twice by then, the third time answers.
    return [&game, key, before = game.TimesHeard(key)] { return game.TimesHeard(key) > before; };
}

}  // namespace

void WatchPresentsArrive(Driver& game) {
    game.WaitForSound("narr_kitten_68");
    game.WaitSeconds(0.5f);
}

void Unwrap(Driver& game, TOY_TYPE toy) {
    TapToyUntil(game, toy, 0.6f, [&] { return game.Get<ToyItem>(Toy(toy))->IsOpen(); });
    game.WaitSeconds(1);
}

void TapBallMachine(Driver& game) {
    TapToyUntil(game, TOY_TYPE::ballmachine, 1.7f, Listen(game, "contents_tool_select"));
}

void TurnLever(Driver& game) {
    game.WaitFor("LeverGuide");
    const Vec2 axle = game.Find(With("CapsuleLever")).world;
    // A quarter turn clockwise, from straight above the axle to its right.
    game.Drag(drive::WorldToScreen(axle + Vec2(0, 0.7f)), drive::WorldToScreen(axle + Vec2(0.7f, 0)));
}

void OpenCapsule(Driver& game) {
    // Listens from here on, so a guide sound of an earlier capsule does not count.
    game.WaitUntil("the capsule asks to be opened", Listen(game, "hidden_giftball_guide"));
    game.Tap(Selector("Capsule").Under("HiddenBallMachine*"));
}

void WaitForEndOfReveal(Driver& game) { game.WaitUntilGone(With("HiddenBallMachine")); }

CAT_TYPE BuyCapsule(Driver& game) {
    TapBallMachine(game);
    TurnLever(game);
    OpenCapsule(game);
    WaitForEndOfReveal(game);
    return Figures().back();
}

// Both conditions are read again before each purchase. With 35 coins at 10 each it buys three and
// leaves 5.
void BuyCapsules(Driver& game) {
    while (!IsShowcaseFull() && world_steps::Coins() >= ToyItemBallMachine::PRICE) BuyCapsule(game);
}

void OpenShowcase(Driver& game) {
    TapToyUntil(game, TOY_TYPE::showcase, 3, Listen(game, "hidden_zoom"));
    game.WaitSeconds(0.7f);
}

void CloseShowcase(Driver& game) {
    game.TapWhenShown(CLOSE_BUTTON);
    game.WaitSeconds(1.5f);
}

std::vector<CAT_TYPE> Figures() { return UserControl::UserData().HiddenData._catList; }

bool IsShowcaseFull() { return UserControl::UserData().HiddenData.CheckAll(); }

}  // namespace showcase_steps
