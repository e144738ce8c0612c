// Tap classification: a finger lifted within 0.2 s below 40 % of the screen height, with no UI
// control selected, is a single tap; it stays one until no finger is left on the screen.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/ui/UiService.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

AppOptions hundredthSeconds() {
    AppOptions o;
    o.dt = 0.01; // 19 frames of touch are 0.19 s, 20 are 0.2 s
    return o;
}

struct ScreenTapCase {
    const char* name;
    float heightFraction;
    int framesShown; // frames in which the finger is on the screen, the lifting one included
    bool selectAControlMeanwhile;
    bool isTap;
};

class SingleTap : public ::testing::TestWithParam<ScreenTapCase> {};

TEST_P(SingleTap, IsShortLowAndAwayFromTheUi) {
    const ScreenTapCase& c = GetParam();
    test::TestGroundRun run(hundredthSeconds());
    const float y = c.heightFraction * float(run.input().screenHeight());
    run.input().touchDown(0, 640, y);
    run.frames(c.framesShown - 1);
    if (c.selectAControlMeanwhile)
        run.session().services().ui->setSelected(&run.object("PlayerHud/Movement"));
    run.input().touchUp(0, 640, y);
    run.frames(1);
    EXPECT_EQ(run.player().singleTap, c.isTap);
    EXPECT_EQ(run.logged("Single Touch Initiated"), c.isTap);
    run.frames(1);
    EXPECT_FALSE(run.player().singleTap) << "cleared once no finger is left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleTap,
    ::testing::Values(ScreenTapCase{"At39PercentAfter019Seconds", 0.39f, 19, false, true},
                      ScreenTapCase{"At39PercentAfter02Seconds", 0.39f, 20, false, false},
                      ScreenTapCase{"At41PercentAfter019Seconds", 0.41f, 19, false, false},
                      ScreenTapCase{"WhileAControlIsSelected", 0.39f, 19, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A tap timed by its device counts by that clock, whatever the frames between its down and up
// took; untimed, the frames are all there is to go by.
struct TimedTapCase {
    const char* name;
    double frameSeconds;
    double heldSeconds; // by the device's clock; negative: not timed
    bool isTap;
};

class TimedTap : public ::testing::TestWithParam<TimedTapCase> {};

TEST_P(TimedTap, CountsByTheDevicesClock) {
    const TimedTapCase& c = GetParam();
    test::TestGroundRun run;
    const double down = c.heldSeconds < 0 ? -1 : 40.0;
    const double up = c.heldSeconds < 0 ? -1 : 40.0 + c.heldSeconds;
    run.input().post(InputEvent::touch(InputEvent::Type::TouchDown, 0, {640, 100}, down));
    run.session().frame(c.frameSeconds);
    run.input().post(InputEvent::touch(InputEvent::Type::TouchUp, 0, {640, 100}, up));
    run.session().frame(c.frameSeconds);
    EXPECT_EQ(run.logged("Single Touch Initiated"), c.isTap);
}

INSTANTIATE_TEST_SUITE_P(Table, TimedTap,
                         ::testing::Values(TimedTapCase{"QuickTapThroughStalledFrames", 0.3, 0.05, true},
                                           TimedTapCase{"UntimedTapThroughStalledFrames", 0.3, -1, false},
                                           TimedTapCase{"LongPressThroughQuickFrames", 1.0 / 60, 0.25, false},
                                           TimedTapCase{"PressOfExactly02Seconds", 1.0 / 60, 0.2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleTapWithTwoFingers, StaysSetWhileTheOtherFingerRemains) {
    test::TestGroundRun run;
    Input& input = run.input();
    input.touchDown(0, 640, 100);
    run.frames(1);
    input.touchDown(1, 900, 500);
    run.frames(1);
    input.touchUp(0, 640, 100);
    run.frames(1);
    ASSERT_TRUE(run.player().singleTap);
    run.frames(30);
    EXPECT_TRUE(run.player().singleTap);
    EXPECT_EQ(run.countLogged("Single Touch Initiated"), 1);
    input.touchUp(1, 900, 500);
    run.frames(2);
    EXPECT_FALSE(run.player().singleTap);
    EXPECT_EQ(run.player().touchDuration, 0);
}

TEST(FrozenPlayer, KeepsItsTapAndStopsItsAnimationButReadsNoTouches) {
    test::TestGroundRun run;
    PlayerControl& player = run.player();
    run.input().touchDown(0, 640, 100);
    run.frames(1);
    run.input().touchUp(0, 640, 100);
    run.frames(1);
    ASSERT_TRUE(player.singleTap);
    player.pausePlayer = true;
    run.frames(5);
    EXPECT_TRUE(player.singleTap) << "no classification runs while frozen";
    run.push("Movement", {0, 1});
    run.frames(5);
    EXPECT_EQ(player.pState, PlayerState::Idle);
    EXPECT_EQ(player.anim->getFloat("moveSpeed"), 0);
}

} // namespace
} // namespace lv
