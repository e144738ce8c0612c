#pragma once
// The frame-rate read-out of the options: while isViewFpsText is on, its label shows 1 / frame
// time with one decimal. While the game is paused the frame time is 0 and the label keeps its
// last reading.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class TextLabel;

class FpsViewer : public Component {
    LV_COMPONENT_NAMED(FpsViewer, "fpsViewer")
    bool isViewFpsText = false;

    void onCreate() override;
    void onFrame() override;
    // The options switch: turns the read-out on or off (off clears the label).
    void ViewFpsButton();

private:
    Handle<TextLabel> label_;
};

} // namespace lv
