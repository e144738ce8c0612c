#pragma once
// Lets animation clips slide a UI object. The UI lays objects out by their RectTransform and
// ignores the object's own transform, so clips key the object's local position (x, y in
// reference pixels) and this adds it to the rectangle's authored offset every frame. The slide
// shows one frame after the clip moved, which nobody can see.
#include <glm/vec2.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AnimatedUiOffset : public Component {
    LV_COMPONENT(AnimatedUiOffset)
    void onCreate() override;
    void onFrame() override;

private:
    glm::vec2 restOffset_{0};
};

} // namespace lv
