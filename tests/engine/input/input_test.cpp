/*
 * Feeds finger, mouse and key events and reads back what a game sees frame by frame. Events wait
 * in a queue until frames run, and those that would hide each other in one frame are spread over
 * several. Phases turns a run of frames into a string, so that a whole touch can be compared at
 * once.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    /// One letter a frame: Began, Moved, Stationary, Ended, or a dot for no touch.
    std::string Phases(int frames) {
        std::string letters;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // The phase's number picks the letter, so the string has to follow the order of the
            // enumeration.
            letters += Input::TouchCount() ? "BMSEC"[static_cast<int>(Input::GetTouch().phase)] : '.';
        }
        return letters;
    }
};

TEST_F(InputTest, ClicksWithinOneFrameAreSpreadOutAndNoneIsLost) {
    for (const Vec2& point : {Vec2(10, 20), Vec2(30, 40)}) {
        InputFeed::FingerDown(point);
        InputFeed::FingerUp(point);
    }
    // Four events fed at once take five frames: each click begins and ends in frames of its own,
    // with a frame of no touch between the two.
    EXPECT_EQ(Phases(7), "BE.BE..");
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
}

TEST_F(InputTest, ADragBeginsWhereItLandedAndTheMouseMirrorsIt) {
    InputFeed::FingerDown({10, 10});
    InputFeed::FingerMove({15, 10});
    InputFeed::FingerDown({500, 500});  // a second finger
    EXPECT_EQ(Phases(1), "B");
    // The move to (15, 10) is already waiting, but the first frame still shows where the finger
    // landed.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown());

    EXPECT_EQ(Phases(1), "M");
    // From (10, 10) to (15, 10); the second finger at (500, 500) adds nothing.
    EXPECT_EQ(Input::GetTouch().deltaPosition, Vec2(5, 0));
    EXPECT_EQ(Phases(1), "S");
    EXPECT_TRUE(Input::GetMouseButton() && !Input::GetMouseButtonDown());

    InputFeed::FingerUp({20, 10});
    EXPECT_EQ(Phases(1), "E");
    EXPECT_TRUE(Input::GetMouseButtonUp() && !Input::GetMouseButton());
}

TEST_F(InputTest, AMouseMovedWithNoButtonHeldMovesThePointerButTouchesNothing) {
    InputFeed::FingerMove({40, 50});
    EXPECT_EQ(Phases(1), ".");
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 50));

    InputFeed::FingerDown({60, 70});
    InputFeed::FingerUp({65, 70});
    InputFeed::FingerMove({90, 90});  // after the release: it waits until the touch has ended
    EXPECT_EQ(Phases(2), "BE");
    EXPECT_EQ(Input::MousePosition(), Vec2(65, 70));
    EXPECT_EQ(Phases(1), ".");
    EXPECT_EQ(Input::MousePosition(), Vec2(90, 90));
}

TEST_F(InputTest, KeysGiveOneEdgeEachWayAndNeverRepeat) {
    InputFeed::KeyDown(Key::Escape);
    // A second press with no release between them stands for the keyboard's own repeat and must
    // give no new edge.
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
    std::string edges;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        edges += Input::GetKeyDown(Key::Escape) ? 'v' : Input::GetKeyUp(Key::Escape) ? '^' : '.';
    }
    EXPECT_EQ(edges, "v^.");
}

TEST_F(InputTest, ReleasingAllEndsTheTouchAndIgnoresItsLateRelease) {
    InputFeed::FingerDown({10, 10});
    InputFeed::KeyDown(Key::Left);
    // The touch and the key have to be seen as held before they can be let go.
    RunFrames();
    InputFeed::ReleaseAll();
    InputFeed::FingerUp({99, 99});
    EXPECT_EQ(Phases(3), "E..");
    // The late release at (99, 99) must not move the pointer either.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_FALSE(Input::GetKey(Key::Left));
}

}  // namespace
