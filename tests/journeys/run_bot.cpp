/*
 * Plays the running game by jumping over obstacles, or loses it by never jumping. Both ways share
 * one loop that asks whether the run is over, plays a moment and fails after too many frames. A
 * namespace-scope object registers them for the run game.
 */
#include "journeys/run_bot.h"

#include "journeys/mini_game_steps.h"

namespace run_bot {
namespace {

constexpr float STANDING_Y = -1.3f;
constexpr float TAKE_OFF_DISTANCE = 2.7f;
constexpr float LAST_CHANCE = 1;
constexpr float SAFE_HEIGHT = 1;
constexpr int LONGEST_PLAY_FRAMES = 60 * 240;

// `moment` has to let frames pass: the deadline is counted in the driver's frames, so it would
// never come otherwise.
template <class Moment>
void Repeat(Driver& driver, bool (*isOver)(const Driver&), Moment moment) {
    const int deadline = driver.Frame() + LONGEST_PLAY_FRAMES;
    while (!isOver(driver)) {
        if (driver.Frame() > deadline) driver.Fail("the run does not end");
        moment();
    }
}

void PlayUntilWon(Driver& driver) {
    Repeat(driver, MiniGames::IsWon, [&] {
        if (MiniGames::IsLost(driver)) driver.Fail("the bot has lost the run");
        PlayAMoment(driver);
    });
}

/// Never jumps. The very first course has nothing to run into, so this needs an earlier win.
void PlayUntilLost(Driver& driver) {
    Repeat(driver, MiniGames::IsLost, [&] { driver.WaitFrames(10); });
}

const MiniGameBot::Registration RUN({.game = MiniGames::GAME_TYPE::run,
                                     .playUntilWon = PlayUntilWon,
                                     .playUntilLost = PlayUntilLost});

}  // namespace

void Jump(Driver& driver) { driver.Tap(engine::Vec2(640, 400)); }

float Height(Driver& driver) { return driver.Find("Runner").world.y - STANDING_Y; }

std::optional<float> NextObstacle(Driver& driver) {
    std::optional<float> nearest;
    // Obstacles level with the runner or behind it are ignored; without one ahead the result is
    // empty.
    for (const auto& obstacle : driver.FindAll("ObjectPivot/Obstacle*")) {
        const float ahead = obstacle.world.x - driver.Find("Runner").world.x;
        if (ahead > 0 && (!nearest || ahead < *nearest)) nearest = ahead;
    }
    return nearest;
}

void PlayAMoment(Driver& driver) {
    driver.WaitFrames(3);
    if (driver.Sees("LessonHand")) return Jump(driver);
    const auto ahead = NextObstacle(driver);
    // An obstacle 2.5 ahead of a standing runner calls for a jump; one at 3.1 can wait, and one at
    // 0.8 is too close.
    if (!ahead || *ahead > TAKE_OFF_DISTANCE || *ahead < LAST_CHANCE || Height(driver) > SAFE_HEIGHT) return;
    Jump(driver);
    // With the three frames at the start of the next moment, nine pass before the bot looks again.
    driver.WaitFrames(6);
}

}  // namespace run_bot
