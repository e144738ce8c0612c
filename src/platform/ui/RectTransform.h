#pragma once
// Where a UI object sits inside its parent's rectangle. The anchors pick a region of the parent
// (0...1 of its width and height; equal anchors pick a point), size is added to that region and
// offset moves the object's pivot away from the anchors' point; both are in reference pixels and
// scale with the canvas. Children of a UI object are laid out in its rectangle.
#include <glm/vec2.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace lv {

class SceneObject;

class RectTransform : public Component {
    LV_COMPONENT(RectTransform)
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f}; // the point of the object that offset places, 0...1 of its size
    glm::vec2 offset{0, 0};
    glm::vec2 size{100, 100};

    // This object's rectangle in screen pixels, in its parent's rectangle.
    UiRect screenRect() const;
    UiRect rectIn(const UiRect& parent, float scale) const;
};

// The rectangle a UI object fills and the scale of its canvas. An object with a Canvas covers the
// screen; one without a RectTransform fills its parent's rectangle; one outside any canvas sits in
// the whole screen at scale 1.
struct UiPlacement {
    UiRect rect;
    float scale = 1;
};
UiPlacement uiPlacement(const SceneObject& object);

} // namespace lv
