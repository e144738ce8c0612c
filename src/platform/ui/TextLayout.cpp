/*
 * Turns a string into placed lines in two passes, breaking and then positioning. layoutText takes
 * its lines from wrapText, or from a plain split at newlines when wrapping is off, and then steps
 * down from a first top set by the vertical alignment. Both passes use the same measurer and pixel
 * size, so the widths that decide the breaks also decide the alignment.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Utf8.h"

namespace lv {

namespace {

// The parts are views into text, which must outlive them. Without dropEmpty, neighbouring
// separators give an empty part; with it, runs of separators vanish.
std::vector<std::string_view> split(std::string_view text, char separator, bool dropEmpty) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty() || !dropEmpty) parts.push_back(part);
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Byte offsets inside word where it may break: between two Hangul syllables.
std::vector<size_t> syllableBreaks(std::string_view word) {
    std::vector<size_t> breaks;
    bool previousHangul = false;
    for (size_t at = 0; at < word.size();) {
        // nextCodePoint moves at past the character, so its first byte is noted beforehand. In
        // "ab가나" the only break is 5, the byte where 나 starts.
        const size_t start = at;
        const bool hangul = isHangulSyllable(nextCodePoint(word, at));
        if (hangul && previousHangul) breaks.push_back(start);
        previousHangul = hangul;
    }
    return breaks;
}

// Cuts whole lines off the front of a word too long for one line; returns what is left.
std::string_view breakLongWord(std::string_view word, float maxWidth, float pixelSize, const TextMeasurer& m,
                               std::vector<std::string>& lines) {
    // Every pass cuts at a break inside the word, so the rest shrinks until it fits or has no
    // break left. Five syllables of 10 pixels with a maxWidth of 25 become two lines of two, and
    // the fifth is returned.
    while (m.width(word, pixelSize) > maxWidth) {
        const std::vector<size_t> breaks = syllableBreaks(word);
        if (breaks.empty()) break;
        size_t cut = breaks.front(); // at least one syllable per line, even if it overflows
        // Breaks come in rising order, so the last one that fits gives the longest piece.
        for (size_t b : breaks)
            if (m.width(word.substr(0, b), pixelSize) <= maxWidth) cut = b;
        lines.emplace_back(word.substr(0, cut));
        word = word.substr(cut);
    }
    return word;
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, float maxWidth, float pixelSize,
                                  const TextMeasurer& measurer) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n', false)) {
        std::string current;
        for (std::string_view word : split(paragraph, ' ', true)) {
            const std::string candidate =
                current.empty() ? std::string(word) : current + " " + std::string(word);
            if (measurer.width(candidate, pixelSize) <= maxWidth) {
                current = candidate;
                continue;
            }
            if (!current.empty()) lines.push_back(std::move(current));
            // The rest of a long word stays open as the current line, so the next word can still
            // join it.
            current = breakLongWord(word, maxWidth, pixelSize, measurer, lines);
        }
        // Pushed even when empty, so a blank paragraph keeps its line.
        lines.push_back(std::move(current));
    }
    return lines;
}

std::vector<TextLine> layoutText(std::string_view text, const UiRect& rect, const TextStyle& style,
                                 const TextMeasurer& measurer) {
    if (text.empty()) return {};
    std::vector<std::string> broken;
    if (style.wrap) {
        broken = wrapText(text, rect.width, style.pixelSize, measurer);
    } else {
        for (std::string_view paragraph : split(text, '\n', false))
            broken.emplace_back(paragraph);
    }

    const float lineHeight = measurer.lineHeight(style.pixelSize);
    const float total = lineHeight * float(broken.size());
    float top = rect.top();
    // Heights grow upwards. Two lines of 40 in a rectangle from y 100 to 300 start at 200 + 40 =
    // 240 in the middle, or at 100 + 80 = 180 for the bottom, where the last line ends on 100.
    if (style.verticalAlign == TextVerticalAlign::Middle) top = rect.centre().y + total / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = rect.y + total;

    std::vector<TextLine> lines;
    for (std::string& s : broken) {
        TextLine line;
        line.width = measurer.width(s, style.pixelSize);
        line.x = rect.x;
        if (style.align == TextAlign::Centre) line.x = rect.x + (rect.width - line.width) / 2;
        if (style.align == TextAlign::Right) line.x = rect.right() - line.width;
        line.top = top;
        line.text = std::move(s);
        top -= lineHeight;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace lv
