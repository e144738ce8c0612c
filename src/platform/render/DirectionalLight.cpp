/*
 * Lists the colour and intensity of the sun and its ambient light as described fields.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/content/Registry.h"

namespace lv {

void DirectionalLight::describe(TypeBuilder<DirectionalLight>& type) {
    type.LV_FIELD(colour).LV_FIELD(intensity).LV_FIELD(ambientColour).LV_FIELD(ambientIntensity);
}

} // namespace lv
