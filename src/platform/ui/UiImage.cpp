/*
 * Lists the image's fields for the registry, so content can set them.
 */
#include "platform/ui/UiImage.h"

#include "platform/content/Registry.h"

namespace lv {

void UiImage::describe(TypeBuilder<UiImage>& type) {
    type.LV_FIELD(picture).LV_FIELD(colour).LV_FIELD(raycastTarget);
}

} // namespace lv
