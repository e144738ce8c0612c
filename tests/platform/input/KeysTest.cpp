/*
 * Drives the keyboard side of Input: keys go down or up between frames, a frame is run, and the
 * per-frame state is then queried. Changes are picked up by the next frame, so the queries follow
 * a call to frame().
 */
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/input/InputTestFrame.h"
#include "support/CaseNames.h"

namespace lv {
namespace {

struct KeysTest : test::InputFrame, ::testing::Test {};

// The key goes down as "Space" and is asked for as "space" and "SPACE", so letter case in names
// must not matter.
TEST_F(KeysTest, PressedAndReleasedLastOneFrameEach) {
    input.keyDown("Space");
    frame();
    EXPECT_TRUE(input.keyPressed("space"));
    EXPECT_TRUE(input.keyHeld("SPACE"));
    frame();
    EXPECT_FALSE(input.keyPressed("space"));
    EXPECT_TRUE(input.keyHeld("space"));
    input.keyUp("space");
    frame();
    EXPECT_TRUE(input.keyReleased("space"));
    EXPECT_FALSE(input.keyHeld("space"));
    frame();
    EXPECT_FALSE(input.keyReleased("space"));
}

// The release is held back one frame. If both took effect together, a quick tap could pass without
// being seen as held or pressed.
TEST_F(KeysTest, KeyTappedBetweenTwoFramesIsPressedThenReleased) {
    input.keyDown("c");
    input.keyUp("c");
    frame();
    EXPECT_TRUE(input.keyPressed("c"));
    EXPECT_FALSE(input.keyReleased("c"));
    frame();
    EXPECT_TRUE(input.keyReleased("c"));
    EXPECT_FALSE(input.keyHeld("c"));
}

struct AxisCase {
    std::vector<std::string> held;
    float horizontal, vertical;
};

class AxisTest : public test::InputFrame, public ::testing::TestWithParam<AxisCase> {};

// Opposite arrows cancel to 0. The letters a, d, w and s move neither axis: "up" with "s" still
// gives 1. An axis name with no keys, such as "Jump", reads 0.
TEST_P(AxisTest, KeysSetTheNamedAxes) {
    for (const std::string& k : GetParam().held)
        input.keyDown(k);
    frame();
    EXPECT_EQ(input.axis("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(input.axis("Vertical"), GetParam().vertical);
    EXPECT_EQ(input.axis("Jump"), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AxisTest,
                         ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{"d"}, 0, 0},
                                           AxisCase{{"left"}, -1, 0}, AxisCase{{"left", "right"}, 0, 0},
                                           AxisCase{{"a", "left"}, -1, 0}, AxisCase{{"w", "right"}, 1, 0},
                                           AxisCase{{"up", "s"}, 0, 1}, AxisCase{{"down"}, 0, -1}),
                         lv::test::caseNames([](const AxisCase& c) {
                             std::string n;
                             for (const std::string& k : c.held)
                                 n += (n.empty() ? "" : "_") + k;
                             return lv::test::wordsName(n);
                         }));

} // namespace
} // namespace lv
