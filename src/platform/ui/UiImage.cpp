#include "platform/ui/UiImage.h"

#include "platform/ui/RectTransform.h"

namespace lv {

UiRect UiImage::screenRect() const {
    return uiPlacement(object()).rect;
}

} // namespace lv
