/*
 * Leads the player between the house and the garden, by the door scene, by the balloon and through
 * the garden's tutorial. Each step ends with a wait for the world it leads to, so steps can follow
 * one another. Those that work in both directions look at the current scene first and choose the
 * world to wait for from that.
 */
#include "journeys/garden_steps.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace garden_steps {
namespace {

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

bool IsInHouse(Journey& game) { return game.Scene() == GameData::ContentSelectInsideScene; }

}  // namespace

void RaiseDoorCatAndFly(Journey& game) {
    BringIntoView(game, Cat(GameData::Instance()->DoorCat()));
    // The cat wishes for the bottle first, and only a fed one wishes to grow up.
    TapWish(game, "talk_want_bottle");
    TapWish(game, "talk_want_growup");
    WatchDoorOpen(game);
}

void WatchDoorOpen(Journey& game) {
    game.WaitForSound("contents_door_unlock");
    game.WaitForSound("contents_baloon_move");
    game.Shot("leaving_the_balcony");
    WaitForGarden(game);
}

void FollowTheHand(Journey& game) {
    const auto hand = drive::With("HandsGuideTouch");
    game.WaitFor(hand);
    game.WaitSeconds(1);
    game.Shot("hand");
    game.Tap(game.PointOf(hand));
}

void WaitForEndOfGardenTutorial(Journey& game) {
    // The stored key is the sign that the tutorial is done, not anything on screen.
    game.WaitUntil("the garden's tutorial is over",
                   [] { return Prefs::HasKey(DGameKeyBundle::Content_Outside_Tutorial); });
    game.WaitSeconds(0.6);  // the HUD fades in
}

void PlayGardenTutorial(Journey& game) {
    FollowTheHand(game);
    FollowTheHand(game);
    WaitForEndOfGardenTutorial(game);
}

void RideBalloon(Journey& game, CAT_TYPE type) {
    // Must be asked before the ride, since the scene is a different one afterwards.
    const bool fromHouse = IsInHouse(game);
    CarryCat(game, type, TOY_TYPE::balloon);
    game.WaitSeconds(1.2);
    game.Shot(fmt::format("boarded_{}_in_the_{}", type, fromHouse ? "house" : "garden"));
    fromHouse ? WaitForGarden(game) : WaitForHouse(game);

    // Fetched after the arrival, because this is the cat of the new world and not the one that was
    // carried aboard.
    const auto cat = game.Get<CatModel>(Cat(type));
    game.WaitSeconds(4);  // of the five that it takes to come down
    game.Shot(fmt::format("arriving_{}_in_the_{}", type, fromHouse ? "garden" : "house"));
    game.WaitUntil("the cat has got off", [&] { return !cat->CatModelPlayController()->ToyInteraction; });
}

void TapBalloon(Journey& game) {
    // Chosen before the tap for the same reason as in RideBalloon: afterwards the answer would be
    // the other world.
    const auto waitForOtherWorld = IsInHouse(game) ? WaitForGarden : WaitForHouse;
    BringIntoView(game, Toy(TOY_TYPE::balloon));
    game.TapWhenShown(Toy(TOY_TYPE::balloon));
    waitForOtherWorld(game);
}

}  // namespace garden_steps
