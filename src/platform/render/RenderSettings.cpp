/*
 * Lists the fog, ambient light and shadow distance fields that content may set; no bounds are put
 * on their values here.
 */
#include "platform/render/RenderSettings.h"

#include "platform/content/Registry.h"

namespace lv {

void RenderSettings::describe(TypeBuilder<RenderSettings>& type) {
    type.LV_FIELD(fog)
        .LV_FIELD(fogMode)
        .LV_FIELD(fogColour)
        .LV_FIELD(fogStart)
        .LV_FIELD(fogEnd)
        .LV_FIELD(fogDensity)
        .LV_FIELD(overrideAmbient)
        .LV_FIELD(ambientColour)
        .LV_FIELD(ambientIntensity)
        .LV_FIELD(shadowDistance);
}

} // namespace lv
