/*
 * Finds the camera's DepthOfField once at begin and writes the calling slider's value into it,
 * storing no preference.
 */
#include "flow/Sliders.h"
#include "platform/content/Registry.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/render/DepthOfField.h"
#include "platform/ui/Slider.h"

namespace lv {

void Sliders::describe(TypeBuilder<Sliders>& type) {
    type.LV_OP(Focus);
}

void Sliders::onBegin() {
    if (SceneObject* camera = engine().findWithTag("MainCamera"))
        depthOfField_ = camera->getComponent<DepthOfField>();
}

void Sliders::Focus(Component* caller) {
    const auto* slider = dynamic_cast<const Slider*>(caller);
    if (!slider) throw std::runtime_error("Focus is meant for a slider's value change");
    // The handle is empty when begin found no tagged camera or no effect on it; the error surfaces
    // at the first slider change.
    if (!depthOfField_)
        throw std::runtime_error("no DepthOfField on a camera tagged \"MainCamera\" for the focus slider");
    depthOfField_->focusDistance = slider->value;
}

} // namespace lv
