/*
 * Helpers for image handles: one writes a picture only when it differs, the other logs an unset
 * handle.
 */
#include "localization/LocalizedPicture.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"

namespace lv {

void showPicture(const Handle<UiImage>& image, const PictureRef& picture) {
    // An unset handle is passed over, so callers need no check for optional images.
    if (UiImage* i = image.get(); i && i->picture != picture) i->picture = picture;
}

bool requireImage(const Component& owner, const Handle<UiImage>& image, const char* field) {
    if (image) return true;
    owner.engine().log().error(owner.object().path() + ":" + owner.typeName() + ": " + field +
                               " is not set; its picture cannot follow the language");
    return false;
}

} // namespace lv
