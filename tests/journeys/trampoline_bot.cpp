/*
 * Plays the trampoline game frame by frame with a single finger. Play runs the loop: it follows
 * the tutorial's hand when there is one, holds the trampoline while the cat bounces, and lets go
 * otherwise. Where the trampoline goes is left to a function passed in, so winning and losing
 * differ in that choice alone. The registration at the end hands both ways to the bot that plays
 * any mini game.
 */
#include "journeys/trampoline_bot.h"

#include "journeys/mini_game_steps.h"

namespace TrampolineBot {
namespace {

using drive::Driver;
using engine::Vec2;

// One look is one frame, so this is a limit in frames, which turns a game that never ends into an
// error.
constexpr int PATIENCE_LOOKS = 8000;

// What a player learns by watching a few bounces.
constexpr float APEX_Y = 2.2f;
constexpr float SECONDS_TO_APEX = 1.47f;
constexpr float GRAVITY = 3.8f;
constexpr float SPEED_PER_OFFSET = 4.1f;

float AimAtNearestBalloon(Driver& driver, Vec2 cat) {
    const auto balloons = driver.FindAll(drive::With("TrampolineBalloon"));
    if (balloons.empty()) return cat.x;
    const Vec2 goal =
        std::ranges::min(balloons, {}, [&](const auto& it) { return std::abs(it.world.x - cat.x); }).world;
    // Rise to the top, then fall to the balloon's height. For a balloon at y 0.3 the fall is 1.9,
    // so sqrt(2 * 1.9 / 3.8) = 1 second and 2.47 in all.
    const float seconds = SECONDS_TO_APEX + std::sqrt(2 * std::max(0.0f, APEX_Y - goal.y) / GRAVITY);
    // The cat flies away from the side it is caught on, so the trampoline goes opposite the goal.
    // A balloon 5 to the right with 2.47 seconds of flight needs 5 / 2.47 / 4.1, about 0.49 to the
    // left. The clamp keeps the cat on the mat.
    return cat.x - std::clamp((goal.x - cat.x) / seconds / SPEED_PER_OFFSET, -0.6f, 0.6f);
}

float KeepAway(Driver&, Vec2 cat) { return cat.x > 0 ? -5 : 5; }

bool IsCatBouncing(Driver& driver) {
    if (driver.IsLoading() || driver.Count("Bouncer") == 0) return false;
    const std::string animation = driver.Find("Bouncer").animation.value_or("");
    return animation.starts_with("game04_trampoline/jump") || animation.ends_with("land");
}

void Play(Driver& driver, float (*choosePlace)(Driver&, Vec2), const std::function<bool()>& isOver) {
    bool isHolding = false;
    const auto letGo = [&] {
        // The exchange pairs each Up with one Down, however often this is called.
        if (std::exchange(isHolding, false)) driver.Up();
    };
    for (int look = 0; !isOver(); ++look) {
        if (look == PATIENCE_LOOKS) throw std::runtime_error("the trampoline game does not come to the expected end");
        if (driver.Count("DragHand") > 0) {
            // Drag puts down a finger of its own, so the held one must be lifted first.
            letGo();
            const Vec2 from = drive::WorldToScreen({0, -3});
            driver.Drag(from, from - Vec2(200, 0));
        } else if (IsCatBouncing(driver)) {
            const Vec2 trampoline = driver.Find("Trampoline").world;
            if (!std::exchange(isHolding, true)) driver.Down(drive::WorldToScreen(trampoline));
            driver.Move(drive::WorldToScreen({choosePlace(driver, driver.Find("Player").world), trampoline.y}));
        } else {
            letGo();
        }
        driver.WaitFrames(1);
    }
    letGo();
}

const MiniGameBot::Registration TRAMPOLINE({
    .game = Tuvani::Velvetpaw::GAME_TYPE::trampoline,
    .playUntilWon = [](Driver& driver) { PlayUntil(driver, [&] { return MiniGames::IsWon(driver); }); },
    .playUntilLost = [](Driver& driver) { MissUntil(driver, [&] { return MiniGames::IsLost(driver); }); },
});

}  // namespace

void PlayUntil(Driver& driver, const std::function<bool()>& isOver) { Play(driver, AimAtNearestBalloon, isOver); }

void MissUntil(Driver& driver, const std::function<bool()>& isOver) { Play(driver, KeepAway, isOver); }

}  // namespace TrampolineBot
