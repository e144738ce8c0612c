/*
 * Estimates text width without a font, adding a half or whole pixel size for each code point.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/Utf8.h"

namespace lv {

float EstimatedTextMeasurer::width(std::string_view text, float pixelSize) const {
    float ems = 0;
    for (size_t at = 0; at < text.size();)
        ems += isWideCodePoint(nextCodePoint(text, at)) ? 1.0f : 0.5f;
    return ems * pixelSize;
}

} // namespace lv
