/*
 * Passes each animated colour straight to the object's UiImage; on an object without one the
 * colour is dropped.
 */
#include "flow/ImageTint.h"
#include "platform/content/Registry.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"

namespace lv {

void ImageTint::describe(TypeBuilder<ImageTint>&) {}

void ImageTint::setAnimatedColour(const glm::vec4& colour) {
    if (auto* image = getComponent<UiImage>()) image->colour = colour;
}

} // namespace lv
