/*
 * Lists the fields that the sprite's type description carries, picture to faceCamera.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Registry.h"

namespace lv {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& type) {
    type.LV_FIELD(picture).LV_FIELD(colour).LV_FIELD(size).LV_FIELD(faceCamera);
}

} // namespace lv
