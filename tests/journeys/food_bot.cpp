/*
 * Plays the food game by looking: it reads the pictures in the customer's balloon, finds a dish
 * with the same picture, or deliberately another, and taps it. The registration hands both ways of
 * playing to MiniGameBot, where tests ask for them by the kind of game.
 */
#include "journeys/food_bot.h"

#include "journeys/mini_game_steps.h"

using drive::Driver;
using drive::Sighting;

namespace FoodBot {
namespace {

constexpr double SERVING_SECONDS = 2;
constexpr double BLUNDER_SECONDS = 0.6;

void TapDish(Driver& driver, bool ordered) {
    const std::vector<std::string> order = WaitForOrder(driver);
    for (const Sighting& dish : driver.FindAll(drive::With("FoodItem"))) {
        // Both sides are yes or no, so one comparison finds an ordered dish to serve and a wrong
        // one to blunder with.
        if ((std::ranges::count(order, dish.sprite) > 0) == ordered) return driver.Tap(dish.screen);
    }
    driver.Fail("no such dish is on the platters");
}

/// Acts on each order until the popup that ends the play is there.
void PlayUntil(Driver& driver, bool (*isOver)(const Driver&), void (*act)(Driver&)) {
    while (true) {
        driver.WaitUntil("an order or the end", [&] { return isOver(driver) || !Order(driver).empty(); });
        if (isOver(driver)) return;
        driver.WaitSeconds(0.2);
        if (Order(driver).empty()) continue;  // that balloon was closing
        // While the hand points at a dish a wrong tap costs no life, so a bot that plays to lose
        // must serve this customer first or it would never finish.
        driver.Sees("HandsGuideTouch") ? Serve(driver) : act(driver);
    }
}

const MiniGameBot::Registration FOOD({
    .game = MiniGames::GAME_TYPE::food,
    .playUntilWon = [](Driver& driver) { PlayUntil(driver, MiniGames::IsWon, Serve); },
    .playUntilLost = [](Driver& driver) { PlayUntil(driver, MiniGames::IsLost, Blunder); },
});

}  // namespace

std::vector<std::string> Order(const Driver& driver) {
    std::vector<std::string> order;
    for (const Sighting& icon : driver.FindAll("Balloon/Ordered*")) {
        // An active check mark means that the dish was served already, so a half-served order
        // shrinks to what is left.
        const auto check = icon.object->Find("Check");
        if (icon.shown && check && !check->IsActive()) order.push_back(icon.sprite.value());
    }
    return order;
}

std::vector<std::string> WaitForOrder(Driver& driver) {
    driver.WaitUntil("an order", [&] { return !Order(driver).empty(); });
    return Order(driver);
}

void Serve(Driver& driver) {
    TapDish(driver, true);
    driver.WaitSeconds(SERVING_SECONDS);
}

void Blunder(Driver& driver) {
    TapDish(driver, false);
    driver.WaitSeconds(BLUNDER_SECONDS);
}

}  // namespace FoodBot
