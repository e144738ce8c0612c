/*
 * Checks text layout from the bottom up: wrapping a string into lines, decoding and measuring
 * UTF-8, then placing a label's lines in its rectangle. The expected numbers are exact because
 * widths come from the fixed estimate below or from a measurer defined in the test, not from a
 * real font.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/Utf8.h"

namespace lv {
namespace {

using ::testing::ElementsAre;

// The estimate: at pixel size 10 a narrow character is 5 pixels wide and a Hangul syllable 10.
const EstimatedTextMeasurer estimate;

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereALineIsFull) {
    EXPECT_EQ(wrapText(GetParam().text, GetParam().width, 10, estimate), GetParam().lines);
}

// Widths can be checked by hand at size 10. "abcd efgh" is 9 * 5 = 45, so a line that exactly
// fills the width is kept whole. "Press 시작" is 6 * 5 + 2 * 10 = 50, and adding " to" makes 65,
// over 60, so the line breaks there.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTest,
    ::testing::Values(
        WrapCase{"AtSpaces", "the quick brown fox", 50, {"the quick", "brown fox"}},
        WrapCase{"ExactFit", "abcd efgh", 45, {"abcd efgh"}},
        WrapCase{"RunsOfSpacesBreakOnce", "ab    cd", 10, {"ab", "cd"}},
        WrapCase{"Newlines", "one\n\ntwo", 100, {"one", "", "two"}},
        WrapCase{"KoreanAtSpaces", "안녕하세요 여러분", 60, {"안녕하세요", "여러분"}},
        WrapCase{"LongHangulWordBetweenSyllables", "가나다라마바사", 30, {"가나다", "라마바", "사"}},
        WrapCase{"PunctuationStaysWithItsSyllable", "가나다라.", 25, {"가나", "다라."}},
        WrapCase{
            "LongLatinWordOverflowsWhole", "go extraordinarily far", 40, {"go", "extraordinarily", "far"}},
        WrapCase{"MixedLine", "Press 시작 to begin", 60, {"Press 시작", "to begin"}}),
    [](const auto& info) { return info.param.name; });

TEST(TextMeasure, BrokenUtf8StillMeasuresAndAdvances) {
    // The literal is split because a hex escape takes every hex digit after it, and "\x80b" would
    // swallow the b.
    const std::string broken = "a\xE0\x80"
                               "b\xFF";
    size_t at = 0;
    std::vector<char32_t> points;
    // The loop ends only if nextCodePoint moves at forward on bad input too. Here five bytes give
    // five code points, each bad byte becoming one U+FFFD.
    while (at < broken.size())
        points.push_back(nextCodePoint(broken, at));
    EXPECT_THAT(points, ElementsAre(U'a', 0xFFFD, 0xFFFD, U'b', 0xFFFD));
    EXPECT_EQ(estimate.width("한a", 10), 15);
}

TEST(TextLabelLayout, AlignsLinesInItsRectangleAtTheCanvasScale) {
    test::UiScene scene;
    scene.input.setScreenSize(2560, 1440); // scale 2
    auto* label =
        scene.box("Label", {0, 0}, {100, 100})->addComponent<TextLabel>(); // x 1180...1380, y 620...820
    label->text = "abc de";
    label->fontSize = 10;
    label->alignment = TextAlign::Right;
    label->verticalAlignment = TextVerticalAlign::Middle;
    scene.frame();

    // y grows upwards and a line's y is its top edge. Right: 1380 - 60 = 1320. Middle: 720 + 24 /
    // 2 = 732.
    EXPECT_EQ(label->pixelSize(), 20);
    // "abc de" is 60 pixels at size 20 and fits on one 24-pixel line.
    EXPECT_THAT(label->lines(), ElementsAre(TextLine{"abc de", 1320, 732, 60}));

    // Two 24-pixel lines stand on the bottom edge: tops at 620 + 48 = 668 and 644. Centred on
    // 1280, widths 60 and 50 start at 1250 and 1255. No frame runs in between, so lines() must
    // notice the changed fields itself.
    label->text = "abc de\nfghij";
    label->alignment = TextAlign::Centre;
    label->verticalAlignment = TextVerticalAlign::Bottom;
    EXPECT_THAT(label->lines(),
                ElementsAre(TextLine{"abc de", 1250, 668, 60}, TextLine{"fghij", 1255, 644, 50}));
}

TEST(TextLabelLayout, UsesTheMeasurerTheRendererProvides) {
    struct Wide : TextMeasurer {
        float width(std::string_view text, float px) const override { return float(text.size()) * px; }
        float lineHeight(float px) const override { return px; }
    };
    test::UiScene scene;
    auto* label = scene.box("Label", {0, 0}, {40, 100})->addComponent<TextLabel>();
    label->text = "ab cd";
    label->fontSize = 10;
    // The estimate makes "ab cd" 25 pixels, which fits in 40; Wide makes it 50, which forces a
    // break.
    EXPECT_EQ(label->lines().size(), 1u);
    scene.ui.setTextMeasurer(std::make_shared<Wide>());
    EXPECT_EQ(label->lines().size(), 2u) << "a new measurer lays the text out again";
}

} // namespace
} // namespace lv
