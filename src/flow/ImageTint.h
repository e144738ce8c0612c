#pragma once
// Lets an animation drive the colour of the UI image on its object (the progress marks, the
// fade-out overlay): the animator hands colours to ColourTargets, and UI images are not one.
#include "platform/animation/ColourTarget.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class ImageTint : public Component, public ColourTarget {
    LV_COMPONENT(ImageTint)
    void setAnimatedColour(const glm::vec4& colour) override;
};

} // namespace lv
