/*
 * Writes the inverse of the frame time into a text label while a switch is on. onCreate finds the
 * label, ViewFpsButton flips the switch, and onFrame formats the number.
 */
#include "flow/FpsViewer.h"
#include "platform/content/Registry.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/ui/TextLabel.h"

namespace lv {

void FpsViewer::describe(TypeBuilder<FpsViewer>& type) {
    type.LV_FIELD(isViewFpsText).LV_OP(ViewFpsButton);
}

void FpsViewer::onCreate() {
    label_ = getComponent<TextLabel>();
}

void FpsViewer::onFrame() {
    if (!isViewFpsText) return;
    const double frameTime = engine().time().frameTime();
    if (frameTime <= 0) return;
    // to_chars, unlike printf, writes '.' whatever the player's locale.
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, 1.0 / frameTime, std::chars_format::fixed, 1).ptr;
    // to_chars adds no terminating zero, so the returned end marks the length; a frame of 0.016 s
    // gives "62.5".
    label_->text.assign(text, end);
}

void FpsViewer::ViewFpsButton() {
    isViewFpsText = !isViewFpsText;
    if (!isViewFpsText) label_->text.clear();
}

} // namespace lv
