/*
 * Plays the rhythm game through the driver, by looking for falling things and dragging the cat
 * under them or away from them. One loop serves both catching and dodging: it picks the lane of
 * the lowest thing, then puts the finger on the cat or moves it a step towards the goal. The loop
 * also confirms a song if the choice is on the screen. Winning and losing are the same loop with
 * different end conditions, registered for the rhythm game by a namespace-scope object.
 */
#include "journeys/rhythm_bot.h"

#include "journeys/mini_game_steps.h"

using namespace drive;
using engine::Vec2;

namespace {

constexpr float LANE = 2;
constexpr float PAST_THE_MOUTH = -1.85f;
constexpr float STEP = 0.25f;  // units a frame: a lane takes an eighth of a second
constexpr int MOST_FRAMES = 240 * 60;

/// The lane of the lowest thing that can still be caught.
std::optional<float> NextLane(const Driver& driver) {
    std::optional<Vec2> lowest;
    for (const char* kind : {"RhythmFoodItem", "RhythmCoinItem"}) {
        for (const Sighting& thing : driver.FindAll(With(kind))) {
            // Things at or below the mouth are skipped: with food at -1.9 and a coin at 0.5, the
            // coin's lane is the goal.
            if (thing.world.y > PAST_THE_MOUTH && (!lowest || thing.world.y < lowest->y)) lowest = thing.world;
        }
    }
    return lowest ? std::optional(lowest->x) : std::nullopt;
}

void PlayUntil(Driver& driver, const std::function<bool()>& isDone, bool dodges) {
    const Selector cat("Catcher/Cat");
    std::optional<Vec2> finger;
    for (int frame = 0; !isDone(); ++frame) {
        if (frame > MOST_FRAMES) driver.Fail("the rhythm game does not end");
        if (driver.Count("SongChoice") > 0) RhythmBot::ChooseSong(driver);
        std::optional<float> goal = NextLane(driver);
        if (!goal) {
            driver.WaitFrames(1);
            continue;
        }
        // Food in the lane at 2 sends the cat to -2; food at 0 or -2 sends it to 2. While the bait
        // is shown, even a dodging cat goes to the food, or the tutorial would not be followed.
        if (dodges && driver.Count("Bait/Food") == 0) goal = *goal > 1 ? -LANE : LANE;

        const Vec2 at = driver.Find(cat).world;
        // Half a step is 0.125 units. The finger is lifted and forgotten, so a later round touches
        // the cat where it is by then.
        if (finger && std::abs(finger->x - at.x) > STEP / 2) {  // the cat has slipped from the finger
            driver.Up();
            driver.WaitFrames(1);
            finger.reset();
        } else if (!finger) {
            driver.Down(WorldToScreen(*(finger = at)));
        } else {
            // From 0 to a goal of 2 this takes eight moves of 0.25; the clamp also keeps the last
            // move from overshooting.
            finger->x += std::clamp(*goal - finger->x, -STEP, STEP);
            driver.Move(WorldToScreen(*finger));
        }
    }
    if (finger) driver.Up();
}

void Win(Driver& driver) {
    RhythmBot::CatchUntil(driver, [&] { return MiniGames::IsWon(driver); });
}

void Lose(Driver& driver) {
    RhythmBot::DodgeUntil(driver, [&] { return MiniGames::IsLost(driver); });
}

const MiniGameBot::Registration RHYTHM({Tuvani::Velvetpaw::GAME_TYPE::rhythm, Win, Lose});

}  // namespace

void RhythmBot::ChooseSong(Driver& driver, int turns) {
    driver.WaitFor("Confirm/Icon");
    for (int i = 0; i < turns; ++i) {
        driver.TapWhenShown("ArrowRight");
        driver.WaitSeconds(0.7);
    }
    driver.WaitSeconds(0.6);
    driver.TapWhenShown("Confirm");
    // Otherwise the loop in PlayUntil could still see the choice and try to confirm a second time.
    driver.WaitUntilGone("SongChoice");
}

void RhythmBot::CatchUntil(Driver& driver, const std::function<bool()>& isDone) { PlayUntil(driver, isDone, false); }

void RhythmBot::DodgeUntil(Driver& driver, const std::function<bool()>& isDone) { PlayUntil(driver, isDone, true); }
