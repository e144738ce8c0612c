/*
 * Places UI objects by climbing the parents to the nearest canvas, or to the root, and then
 * narrowing the rectangle at each RectTransform on the way back down, with the canvas scale passed
 * along unchanged.
 */
#include "platform/ui/RectTransform.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace lv {

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
    type.LV_FIELD(anchorMin).LV_FIELD(anchorMax).LV_FIELD(pivot).LV_FIELD(offset).LV_FIELD(size);
}

UiRect RectTransform::rectIn(const UiRect& parent, float scale) const {
    // The anchors' region of the parent, then the pivot's point inside it.
    const glm::vec2 from{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const glm::vec2 region{(anchorMax.x - anchorMin.x) * parent.width,
                           (anchorMax.y - anchorMin.y) * parent.height};
    // In a 1920 x 1080 parent at scale 1.5, the default centred anchors and size 100 give the
    // point (960, 540), an extent of 150 and a corner at (885, 465).
    const glm::vec2 anchorPoint = from + region * pivot;
    const glm::vec2 extent = region + size * scale;
    const glm::vec2 corner = anchorPoint + offset * scale - pivot * extent;
    return {corner.x, corner.y, extent.x, extent.y};
}

UiRect RectTransform::screenRect() const {
    return uiPlacement(object()).rect;
}

UiPlacement uiPlacement(const SceneObject& object) {
    // Checked before the parent, so a canvas ends the climb and a RectTransform on the same object
    // has no effect.
    if (const Canvas* canvas = object.getComponent<Canvas>()) return {canvas->rect(), canvas->scale()};
    UiPlacement placement =
        object.parent() ? uiPlacement(*object.parent()) : UiPlacement{wholeScreen(object.engine()), 1};
    if (const RectTransform* rt = object.getComponent<RectTransform>())
        placement.rect = rt->rectIn(placement.rect, placement.scale);
    return placement;
}

} // namespace lv
