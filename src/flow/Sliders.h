#pragma once
// The options slider for the depth of field: sets the focus distance of the effect on the camera
// tagged "MainCamera" to the slider's value. The slider's range is authored and passed through.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class DepthOfField;

class Sliders : public Component {
    LV_COMPONENT(Sliders)
    void onBegin() override;
    // Bound to the slider's value change; the caller is the slider.
    void Focus(Component* slider);

private:
    Handle<DepthOfField> depthOfField_;
};

} // namespace lv
