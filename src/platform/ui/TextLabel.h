#pragma once
// UTF-8 text in its UI object's rectangle: English and Korean, sized in reference pixels (scaled
// with the canvas), aligned and wrapped. lines() gives the laid-out lines in screen pixels, measured
// by the UI service's text measurer (the renderer's real font, or the headless estimate).
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiElement.h"

namespace lv {

class TextLabel : public UiElement {
    LV_COMPONENT(TextLabel)
    std::string text;
    float fontSize = 32;
    glm::vec4 colour{0, 0, 0, 1};
    TextAlign alignment = TextAlign::Left;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
    bool wrap = true;
    bool raycastTarget = false;

    // The font size on this screen, in pixels.
    float pixelSize() const;
    // Laid out again only when the text, the rectangle, the style or the measurer changed.
    const std::vector<TextLine>& lines() const;

private:
    struct Cache {
        std::string text;
        UiRect rect;
        TextStyle style;
        const TextMeasurer* measurer = nullptr;
        std::vector<TextLine> lines;
        bool valid = false;
    };
    mutable Cache cache_;
};

// The service's measurer, or the headless estimate when the run has no UI service.
const TextMeasurer& textMeasurerFor(const Engine& engine);

} // namespace lv
