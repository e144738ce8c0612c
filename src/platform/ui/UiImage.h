#pragma once
// A picture, or a plain rectangle, filling its UI object's rectangle, tinted by colour (alpha
// included). As a raycast target it takes presses, so a panel's background keeps them from the
// scene's controls underneath; a press on it alone selects nothing.
#include <glm/vec4.hpp>

#include "platform/content/Describe.h"
#include "platform/ui/PictureRef.h"
#include "platform/ui/UiElement.h"

namespace lv {

class UiImage : public UiElement {
    LV_COMPONENT_NAMED(UiImage, "Image")
    PictureRef picture;
    glm::vec4 colour{1, 1, 1, 1};
    bool raycastTarget = true;
};

} // namespace lv
