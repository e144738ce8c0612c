#pragma once
// The base of the components that live in a UI object's rectangle (images, labels, controls):
// where that rectangle is on the screen, for drawing and for presses.
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

namespace lv {

class UiElement : public Component {
public:
    UiRect screenRect() const { return uiPlacement(object()).rect; }
};

} // namespace lv
