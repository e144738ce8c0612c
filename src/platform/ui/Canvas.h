#pragma once
// The root of a user interface. Its UI objects are laid out in reference pixels (1280 x 720 unless
// set) and scaled to the screen by one factor: the screen's height over the reference height, or
// its width over the reference width (match). The canvas covers the whole screen; canvases with a
// higher sort order are drawn over, and take presses before, those with a lower one.
#include <glm/vec2.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace lv {

enum class CanvasMatch { Height, Width };

class Canvas : public Component {
    LV_COMPONENT(Canvas)
    glm::vec2 referenceResolution{1280, 720};
    CanvasMatch match = CanvasMatch::Height;
    int sortOrder = 0;

    // Screen pixels per reference pixel.
    float scale() const;
    UiRect rect() const;
};

// The screen as the Input service reports it (its default size when the run has none).
UiRect wholeScreen(const Engine& engine);

} // namespace lv
