#pragma once
// How wide a run of text is at a pixel size, for wrapping and aligning labels. The renderer
// provides one that asks the real font; the estimate below serves headless runs and tests, and
// gives the same layout on every machine.
#include <string_view>

namespace lv {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of UTF-8 text on one line (no newlines) at a font size of pixelSize.
    virtual float width(std::string_view text, float pixelSize) const = 0;
    // Distance in pixels from one line's top to the next line's.
    virtual float lineHeight(float pixelSize) const = 0;
};

// Narrow characters half the pixel size wide, Hangul and other wide script the full size.
class EstimatedTextMeasurer : public TextMeasurer {
public:
    float width(std::string_view text, float pixelSize) const override;
    float lineHeight(float pixelSize) const override { return pixelSize * 6 / 5; }
};

} // namespace lv
