/*
 * Plays the motion game by finding the lit mark nearest to the cat, drawing its shape with a shaky
 * stroke and repeating until the caller's condition holds. The two functions at the end turn that
 * loop into one way to win and one way to lose. The registration hands both over under the motion
 * game's type.
 */
#include "journeys/motion_bot.h"

#include "journeys/mini_game_steps.h"
#include "support/child_strokes.h"

using namespace Tuvani::Velvetpaw;
using drive::Driver;

namespace MotionBot {

void Draw(Driver& driver, MOTION_STATUS shape) {
    // The frame number is the seed, so the same shape drawn at the same frame gives the same
    // stroke.
    std::mt19937 chance(driver.Frame());
    const std::vector<Vec2> stroke = ChildStroke(shape, chance);
    driver.Down(drive::WorldToScreen(stroke.front()));
    for (const Vec2& point : stroke) driver.Move(drive::WorldToScreen(point));
    driver.Up();
}

MOTION_STATUS NextMark(const Driver& driver) {
    auto marks = driver.FindAll(drive::With("MotionMark"));
    std::erase_if(marks, [](const drive::Sighting& mark) { return !mark.shown || mark.animation != "light"; });
    if (marks.empty()) return MOTION_STATUS::NONE;
    const Vec2 cat = driver.FindAll("Player").at(0).world;
    const auto nearest =
        std::ranges::min(marks, {}, [=](const drive::Sighting& mark) { return Distance(mark.world, cat); });
    // Each shape has a skeleton of its own, "motion_mark_0<shape>".
    const std::string& looks = nearest.skeleton.value();
    // For "motion_mark_03" the character after the prefix is '3', and taking '0' from it gives the
    // value 3.
    const size_t digit = looks.find("motion_mark_0") + std::string_view("motion_mark_0").size();
    return static_cast<MOTION_STATUS>(looks.at(digit) - '0');
}

void PlayUntil(Driver& driver, const std::function<bool()>& isDone) {
    constexpr int MOST_STROKES = 300;
    constexpr double SECONDS_TO_THINK = 0.7;
    for (int i = 0; i < MOST_STROKES; ++i) {
        driver.WaitUntil("a mark", [&] { return isDone() || NextMark(driver) != MOTION_STATUS::NONE; });
        // The wait ends for either reason, so the condition is asked again first; otherwise NONE
        // could be drawn.
        if (isDone()) return;
        const MOTION_STATUS shape = NextMark(driver);
        driver.WaitSeconds(SECONDS_TO_THINK);
        Draw(driver, shape);
    }
    driver.Fail("the jelly monsters never gave up");
}

}  // namespace MotionBot

namespace {

void PopThemAll(Driver& driver) {
    MotionBot::PlayUntil(driver, [&] { return MiniGames::IsWon(driver) || MiniGames::IsLost(driver); });
    if (!MiniGames::IsWon(driver)) driver.Fail("the jelly monsters won");
}

void LetThemCome(Driver& driver) {
    // Drawing stops once the hearts show, and the monsters then have a limit of 90 to win.
    MotionBot::PlayUntil(driver, [&] { return driver.Sees("Hearts"); });  // the tutorial waits for ever
    driver.WaitUntil("the last life", [&] { return MiniGames::IsLost(driver); }, 90);
}

const MiniGameBot::Registration MOTION({.game = GAME_TYPE::motion,
                                        .playUntilWon = PopThemAll,
                                        .playUntilLost = LetThemCome});

}  // namespace
