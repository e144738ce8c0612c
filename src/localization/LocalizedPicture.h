#pragma once
// Shared by the components that swap pictures with the language.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PictureRef.h"

namespace lv {

class UiImage;

// Puts the picture on the image when the image is set; a no-op when it already shows it.
void showPicture(const Handle<UiImage>& image, const PictureRef& picture);
// False, with an error naming the object, the component and the field, when the image is not set.
bool requireImage(const Component& owner, const Handle<UiImage>& image, const char* field);

} // namespace lv
