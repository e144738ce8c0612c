#pragma once
// Breaks text into lines and places them in a rectangle. Lines break at newlines and, when
// wrapping, at spaces; a word longer than a whole line breaks between its Hangul syllables (a word
// of other script that cannot fit stays whole and overflows, rather than being cut mid-word).
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiRect.h"

namespace lv {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLine {
    std::string text;
    float x = 0;   // left edge, screen pixels
    float top = 0; // top of the line's box, screen pixels from the bottom
    float width = 0;
    bool operator==(const TextLine&) const = default;
};

std::vector<std::string> wrapText(std::string_view text, float maxWidth, float pixelSize,
                                  const TextMeasurer& measurer);

struct TextStyle {
    float pixelSize = 32;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    bool operator==(const TextStyle&) const = default;
};

std::vector<TextLine> layoutText(std::string_view text, const UiRect& rect, const TextStyle& style,
                                 const TextMeasurer& measurer);

} // namespace lv
