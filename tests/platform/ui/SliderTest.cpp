/*
 * Drives a slider by touch, by setValue() and by an authored value, and compares the resulting
 * value with the calls that its binding recorded in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace lv {
namespace {

using ::testing::ElementsAre;

// A 400-pixel slider from x = 440 to 840, bound to CallLog.Focus, which reads the slider's value.
struct SliderTest : test::UiScene, ::testing::Test {
    Slider* slider = box("Focus", {0, 0}, {400, 40})->addComponent<Slider>();
    SliderTest() {
        slider->minValue = 10;
        slider->maxValue = 20;
        slider->value = 15;
        slider->onValueChanged.push_back(bindTo("Focus"));
        frame();
    }
};

TEST_F(SliderTest, FingerSetsTheValueAndTheBoundOperationReadsIt) {
    // x = 540 is 100 of 400 pixels along, a quarter: 10 + 0.25 * 10 = 12.5.
    input.touchDown(0, 540, 360);
    frame();
    EXPECT_FLOAT_EQ(slider->value, 12.5f);
    input.touchMove(0, 2000, 360); // dragged far past the end
    frame();
    EXPECT_FLOAT_EQ(slider->value, 20);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    input.touchUp(0, 2000, 360);
    frame();
    // Lifting the finger leaves the value at 20, so it adds no third call.
    EXPECT_THAT(log->calls, ElementsAre("Focus 12.500000", "Focus 20.000000"));
}

TEST_F(SliderTest, WholeNumbersRoundAndAnUnchangedValueCallsNothing) {
    slider->wholeNumbers = true;
    // 12.4 rounds to 12 and is logged; 11.6 also rounds to 12, so nothing is called; -3 is held at
    // the minimum, 10.
    slider->setValue(12.4f);
    slider->setValue(11.6f);
    slider->setValue(-3);
    EXPECT_THAT(log->calls, ElementsAre("Focus 12.000000", "Focus 10.000000"));
}

TEST_F(SliderTest, AuthoredValueOutOfRangeIsBroughtInWithoutACall) {
    Slider* other = box("Other", {0, 200}, {400, 40})->addComponent<Slider>();
    // This slider keeps its default range, whose top is 1, so the next frame lowers 7 to 1.
    other->value = 7;
    other->onValueChanged.push_back(bindTo("Focus"));
    frame();
    EXPECT_EQ(other->value, 1);
    EXPECT_TRUE(log->calls.empty());
}

} // namespace
} // namespace lv
