/*
 * Lists the blur's focus distance, aperture and strength as the component's described fields.
 */
#include "platform/render/DepthOfField.h"

#include "platform/content/Registry.h"

namespace lv {

void DepthOfField::describe(TypeBuilder<DepthOfField>& type) {
    type.LV_FIELD(focusDistance).LV_FIELD(aperture).LV_FIELD(strength);
}

} // namespace lv
