/*
 * Describes the mesh component's shape, model, colours and shadow flags to the type builder in one
 * chained call.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Registry.h"

namespace lv {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.LV_FIELD(shape)
        .LV_FIELD(model)
        .LV_FIELD(baseColour)
        .LV_FIELD(emissiveColour)
        .LV_FIELD(castShadow)
        .LV_FIELD(receiveShadow);
}

} // namespace lv
