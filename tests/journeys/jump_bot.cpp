/*
 * Plays the jump game by looking at the platforms in sight, choosing a side and tapping, until a
 * condition holds. Play is the loop behind both registered bots and ClimbUntil; they differ in the
 * function that picks the side and in the one that ends the climb.
 */
#include "journeys/jump_bot.h"

#include "journeys/mini_game_steps.h"

namespace JumpBot {
namespace {

using drive::Driver;
using engine::Vec2;

// 3000 looks, 6 frames apart, give up after 18000 frames, about five minutes at 60 frames a
// second.
constexpr int PATIENCE_LOOKS = 3000;
constexpr int FRAMES_BETWEEN_LOOKS = 6;

Side Inwards(Vec2 from) { return from.x > 0 ? LEFT : RIGHT; }

Side Opposite(Side side) { return side == LEFT ? RIGHT : LEFT; }

// LEFT is -1 and RIGHT is 1, so the side serves as a sign: from (0, 0) a hop to the left ends at
// (-1.5, 2.25).
Vec2 Hop(Vec2 from, Side side) { return from + Vec2(1.5f * static_cast<float>(side), 2.25f); }

/// How many platforms in a row can be seen to follow a jump to that side.
int Reach(Driver& driver, Vec2 from, Side side) {
    // Each call looks 2.25 higher than the one before, so the recursion ends above the highest
    // platform shown. With one platform at the landing place and one a hop beyond it the result is
    // 2; with none at the landing place it is 0.
    const Vec2 to = Hop(from, side);
    for (const auto& platform : driver.FindAll(drive::With("JumpPlatform"))) {
        if (platform.shown && glm::distance(platform.world, to) < 0.1f) {
            return 1 + std::max(Reach(driver, to, LEFT), Reach(driver, to, RIGHT));
        }
    }
    return 0;
}

/// Into the air, or else towards the nearer edge.
Side WorstSide(Driver& driver) {
    const Vec2 cat = driver.Find("Player").world;
    const Side inwards = Inwards(cat);
    return Reach(driver, cat, inwards) == 0 ? inwards : Opposite(inwards);
}

void Play(Driver& driver, Side (*choose)(Driver&), const std::function<bool()>& isOver) {
    for (int look = 0; !isOver(); ++look) {
        if (look == PATIENCE_LOOKS)
            throw std::runtime_error("the jump game does not come to the end that was expected");
        if (IsStanding(driver)) Jump(driver, choose(driver));
        driver.WaitFrames(FRAMES_BETWEEN_LOOKS);
    }
}

const MiniGameBot::Registration JUMP({
    .game = Tuvani::Velvetpaw::GAME_TYPE::jump,
    .playUntilWon = [](Driver& driver) { Play(driver, BestSide, [&] { return MiniGames::IsWon(driver); }); },
    .playUntilLost = [](Driver& driver) { Play(driver, WorstSide, [&] { return MiniGames::IsLost(driver); }); },
});

}  // namespace

bool IsStanding(Driver& driver) {
    if (driver.IsLoading() || driver.Count("Climber") == 0) return false;
    const auto animation = driver.Find("Climber").animation;
    return animation == "game02_jump/idle" || animation == "game02_jump/scratch";
}

Side BestSide(Driver& driver) {
    const Vec2 cat = driver.Find("Player").world;
    const Side inwards = Inwards(cat);  // the middle leaves more ways open
    return Reach(driver, cat, inwards) >= Reach(driver, cat, Opposite(inwards)) ? inwards : Opposite(inwards);
}

void Jump(Driver& driver, Side side) { driver.Tap(side == LEFT ? "LeftButton" : "RightButton"); }

void ClimbUntil(Driver& driver, const std::function<bool()>& isThere) { Play(driver, BestSide, isThere); }

}  // namespace JumpBot
