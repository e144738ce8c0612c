/*
 * Turns reference pixels into screen pixels by one factor, worked out from the current screen size
 * at each call.
 */
#include "platform/ui/Canvas.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace lv {

void Canvas::describe(TypeBuilder<Canvas>& type) {
    type.LV_FIELD(referenceResolution).LV_FIELD(match).LV_FIELD(sortOrder);
}

UiRect wholeScreen(const Engine& engine) {
    if (const Input* input = engine.service<Input>())
        return {0, 0, float(input->screenWidth()), float(input->screenHeight())};
    return {0, 0, float(Input::kDefaultScreenWidth), float(Input::kDefaultScreenHeight)};
}

float Canvas::scale() const {
    const UiRect screen = rect();
    // A 1600 x 720 screen against 1280 x 720 gives 1.25 by width and 1 by height; a reference side
    // of zero or less gives 1.
    if (match == CanvasMatch::Width)
        return referenceResolution.x > 0 ? screen.width / referenceResolution.x : 1.0f;
    return referenceResolution.y > 0 ? screen.height / referenceResolution.y : 1.0f;
}

UiRect Canvas::rect() const {
    return wholeScreen(engine());
}

} // namespace lv
