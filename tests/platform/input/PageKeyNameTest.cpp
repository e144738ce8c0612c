/*
 * Checks how the two strings a web page reports for a key, what it types and where it sits, are
 * reduced to the one key name used on the desktop. Each case runs as its own named test.
 */
#include <gtest/gtest.h>
#include <string>

#include "platform/input/PageKeyName.h"

namespace lv {
namespace {

struct PageKeyCase {
    const char* name;
    // What the key types, which depends on layout and modifiers.
    const char* key;
    // The key's place on the keyboard, the same under every layout.
    const char* code;
    // An empty string means that the key has no name.
    const char* expected;
};

class PageKeyNameTest : public ::testing::TestWithParam<PageKeyCase> {};

TEST_P(PageKeyNameTest, GivesTheDesktopsName) {
    const PageKeyCase& c = GetParam();
    EXPECT_EQ(pageKeyName(c.key, c.code), c.expected);
}

// The typed text decides when it is a single plain character, so "z" at KeyY is z. The place steps
// in when the text can't: both shifts report "Shift", and "ㅁ" is three bytes in UTF-8, so KeyA
// gives a.
INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeyNameTest,
    ::testing::Values(PageKeyCase{"LetterInLowerCase", "a", "KeyA", "a"},
                      PageKeyCase{"ShiftedLetterStillLowerCase", "W", "KeyW", "w"},
                      // Layouts differ: the letter typed counts, as on the desktop, not the key's place.
                      PageKeyCase{"LetterByWhatItTypes", "z", "KeyY", "z"},
                      PageKeyCase{"TheLetterFIsNotAFunctionKey", "f", "KeyF", "f"},
                      PageKeyCase{"FunctionKey", "F2", "F2", "f2"},
                      PageKeyCase{"TwoDigitFunctionKey", "F12", "F12", "f12"},
                      PageKeyCase{"SpaceByName", " ", "Space", "space"},
                      PageKeyCase{"EnterIsReturn", "Enter", "Enter", "return"},
                      PageKeyCase{"Escape", "Escape", "Escape", "escape"},
                      PageKeyCase{"ArrowsWithoutTheWord", "ArrowLeft", "ArrowLeft", "left"},
                      PageKeyCase{"LeftShift", "Shift", "ShiftLeft", "left shift"},
                      PageKeyCase{"RightShiftIsItsOwnKey", "Shift", "ShiftRight", "right shift"},
                      PageKeyCase{"Digit", "1", "Digit1", "1"},
                      // A dead key or a Korean layout types something longer: its place names it.
                      PageKeyCase{"DeadKeyByItsPlace", "Dead", "KeyE", "e"},
                      PageKeyCase{"HangulByItsPlace", "ㅁ", "KeyA", "a"},
                      PageKeyCase{"UnknownKeyHasNoName", "AudioVolumeUp", "AudioVolumeUp", ""}),
    [](const ::testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv
