/*
 * Captures the rectangle's offset once at creation and rebuilds the offset from it each frame.
 */
#include "dialogue/AnimatedUiOffset.h"
#include "platform/content/Registry.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace lv {

void AnimatedUiOffset::describe(TypeBuilder<AnimatedUiOffset>&) {}

void AnimatedUiOffset::onCreate() {
    if (const RectTransform* rect = getComponent<RectTransform>()) restOffset_ = rect->offset;
}

void AnimatedUiOffset::onFrame() {
    // Assigned from the rest offset, not accumulated: rest (10, 0) with local (5, 0) gives (15, 0)
    // on every frame.
    if (RectTransform* rect = getComponent<RectTransform>())
        rect->offset = restOffset_ + glm::vec2(object().localPosition());
}

} // namespace lv
