/*
 * Checks how queued finger and mouse events become the touches that game code reads once per
 * frame. Events given to input wait until frame() starts the next frame, so a test queues events,
 * runs a frame and then reads phases, positions and tap counts. A lifted or cancelled finger stays
 * in the list for one frame and is gone in the next. The parameterized tap tests probe both sides
 * of the time and distance limits for a repeated tap.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/input/InputTestFrame.h"

namespace lv {
namespace {

struct TouchTest : test::InputFrame, ::testing::Test {};

TEST_F(TouchTest, FingerGoesThroughItsPhasesAndIsEndedForExactlyOneFrame) {
    input.touchDown(0, 100, 200);
    EXPECT_EQ(input.touchCount(), 0) << "events take effect at the next frame's start";
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(100, 200));

    // With no event for the finger, Began gives way to Stationary.
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);

    // Both moves fall into one frame and merge. The delta runs from the last frame's position to
    // the final one, 130 - 100 = 30 and 180 - 200 = -20, and the stop at (110, 190) leaves no
    // trace.
    input.touchMove(0, 110, 190);
    input.touchMove(0, 130, 180);
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(30, -20));

    input.touchUp(0, 130, 180);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// A touch shows one phase per frame, so a lift that arrives together with its press is held back a
// frame. Otherwise code that polls once per frame would miss the tap.
TEST_F(TouchTest, QuickTapBetweenTwoFramesStillShowsBeganThenEnded) {
    input.touchDown(0, 50, 50);
    input.touchUp(0, 50, 50);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, TwoFingersKeepTheirOwnPhases) {
    input.touchDown(0, 10, 10);
    frame();
    input.touchDown(1, 500, 300);
    input.touchMove(0, 20, 10);
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.findTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.findTouch(1)->phase, TouchPhase::Began);

    input.touchUp(0, 20, 10);
    frame();
    EXPECT_EQ(input.findTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.findTouch(1)->phase, TouchPhase::Stationary);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    // touch() takes a place in the list, findTouch() a finger id. With finger 0 gone, finger 1
    // moves up to place 0 and place 1 is out of range.
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_THROW(input.touch(1), std::out_of_range);
}

TEST_F(TouchTest, CanceledFingerShowsOneFrameAndBreaksTheTapChain) {
    input.touchDown(0, 10, 10);
    frame();
    input.touchCancel(0);
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    // Same spot and only two frames after the cancel: a normal lift would have made this tap
    // number 2.
    input.touchDown(0, 10, 10);
    frame();
    EXPECT_EQ(input.touch(0).tapCount, 1);
}

struct TapCase {
    const char* name;
    int framesBetween; // from the previous lift to the next touch, at 60 frames a second
    float distance;    // pixels between the lift and the next touch
    int screenHeight;
    int expected;
};

class TapCountTest : public test::InputFrame, public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCountTest, SecondTouchCountsOnlyWhenSoonAndNear) {
    const TapCase& c = GetParam();
    // Takes effect in the first frame() below, well before the second touch is judged. The width
    // follows at 16:9, so 720 gives 1280.
    input.setScreenSize(c.screenHeight * 16 / 9, c.screenHeight);
    input.touchDown(0, 300, 300);
    frame();
    input.touchUp(0, 300, 300);
    frame();
    // The frame() after the next touchDown is the last one of the gap, hence the minus one. A gap
    // of 1 runs no frame here, and the new touch begins right after the frame that showed Ended.
    frame(c.framesBetween - 1);
    input.touchDown(0, 300 + c.distance, 300);
    frame();
    ASSERT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).tapCount, c.expected);
}

// At 60 frames a second, 18 frames are 0.3 s and still count, while 19 are about 0.317 s and do
// not. At a height of 720, 40 pixels pass and 45 fail, but 45 pass at 1440, because the distance
// limit grows with the screen height.
INSTANTIATE_TEST_SUITE_P(Window, TapCountTest,
                         ::testing::Values(TapCase{"NextFrame", 1, 0, 720, 2},
                                           TapCase{"ExactlyThreeTenths", 18, 0, 720, 2},
                                           TapCase{"OneFrameTooLate", 19, 0, 720, 1},
                                           TapCase{"AtTheDistanceLimit", 5, 40, 720, 2},
                                           TapCase{"TooFarAway", 5, 45, 720, 1},
                                           TapCase{"SameGapOnATallerScreen", 5, 45, 1440, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TouchTest, TripleTapCountsThree) {
    for (int tap = 1; tap <= 3; ++tap) {
        // Each pass shows Began in its first frame and Ended in its second, so the next press
        // comes one frame after the lift and the chain goes on.
        input.touchDown(3, 200, 200);
        input.touchUp(3, 200, 200);
        frame();
        EXPECT_EQ(input.touch(0).tapCount, tap);
        frame();
    }
}

TEST_F(TouchTest, LeftMouseButtonPlaysFingerZero) {
    input.mouseMove(40, 60);
    input.mouseButton(0, true);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).position, glm::vec2(40, 60));
    EXPECT_TRUE(input.mouseButtonPressed(0)) << "it stays a mouse button too";

    input.mouseMove(80, 60);
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    input.mouseButton(0, false);
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonReleased(0));

    // The frame below also drops the touch that ended above, so a count of 0 shows both that it is
    // gone and that the new press made no touch.
    input.setMouseActsAsTouch(false);
    input.mouseButton(0, true);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.mouseButtonHeld(0));
}

TEST_F(TouchTest, RightButtonIsNoFinger) {
    input.mouseButton(1, true);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.mouseButtonPressed(1));
    frame();
    EXPECT_FALSE(input.mouseButtonPressed(1));
    EXPECT_TRUE(input.mouseButtonHeld(1));
    // A button that had no event reads as not held.
    EXPECT_FALSE(input.mouseButtonHeld(7));
}

TEST_F(TouchTest, ScreenSizeChangesAtTheNextFrame) {
    input.setScreenSize(1920, 1080);
    EXPECT_EQ(input.screenHeight(), 720) << "the default screen until the next frame";
    frame();
    EXPECT_EQ(input.screenWidth(), 1920);
    EXPECT_EQ(input.screenHeight(), 1080);
}

} // namespace
} // namespace lv
