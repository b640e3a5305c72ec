/*
 * Checks the lengths of shipped animations against limits that the games' timing relies on. One
 * test goes through a table for the grown cat, the other builds the names of the jelly monsters'
 * hops from theme, look and hop. Both read the skeleton data directly, so no game has to run. A
 * failure names the animation, and for the cat also the reason for its limits.
 */
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// The games time their steps by the length of the grown cat's animations, so these lengths are part of how they play.
class GameCatTiming : public EngineTest {};

// A cutscene shown for its length less 4 s needs more than 4 s to be seen at all: at 8 s it shows
// for 4 s.
TEST_F(GameCatTiming, AnimationsAreAsLongAsTheGamesExpect) {
    const struct {
        const char* animation;
        // In seconds, and both limits are exclusive: an animation of exactly 0.45 s fails a lower
        // limit of 0.45.
        float shortest, longest;
        const char* why;
    } cases[] = {
        {"game06_motion/motion_01", 0.45f, 3, "the wand is raised before the stroke's burst"},
        {"game06_motion/motion_02", 0.45f, 3, "the wand is raised before the stroke's burst"},
        {"game06_motion/motion_03", 0.45f, 3, "the wand is raised before the stroke's burst"},
        {"game06_motion/motion_04", 0.45f, 3, "the wand is raised before the stroke's burst"},
        {"game06_motion/cutscene", 7, 10, "entered at 3 s and shown for its length less 4 s"},
        {"game05_rhythm/cutscene", 4, 10, "shown for its length less 3 s"},
        {"game01_run/rise", 0.2f, 0.4f, "taps are dead until 0.2 s before its end after a landing"},
        {"game01_run/jump", 0.25f, 2, "the curve is queued 0.25 s before its end"},
        {"game01_run/pain", 0.1f, 2, "the cat must be on its feet again when the blink ends"},
    };
    const auto cat = SkeletonData::Find("Spine/game_cat_SkeletonData");
    ASSERT_TRUE(cat);
    for (const auto& [name, shortest, longest, why] : cases) {
        const Animation* animation = cat->FindAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->duration, shortest) << name << ": " << why;
        EXPECT_LT(animation->duration, longest) << name << ": " << why;
    }
}

// Three themes, two looks and two hops make twelve animations, and a single slow one fails the
// test.
TEST_F(GameCatTiming, AJellyMonsterHopsInWellUnderASecond) {
    for (const char* theme : {"arcade", "cafe", "storage"}) {
        for (int look = 0; look < 2; ++look) {
            const auto jelly =
                SkeletonData::Find(fmt::format("Spine/MotionGame/motion_slime_{}_{}_SkeletonData", theme, look));
            ASSERT_TRUE(jelly) << theme << look;
            for (const char* hop : {"move_01", "move_02"}) {
                const Animation* animation = jelly->FindAnimation(hop);
                ASSERT_TRUE(animation) << theme << look << hop;
                EXPECT_LT(animation->duration, 0.8f) << theme << look << hop;
            }
        }
    }
}

}  // namespace
