#pragma once
// A picture in the world (prompts, glows, signs): a quad of `size` metres centred on the object,
// turned to face the camera or, with faceCamera off, lying in the object's XY plane facing -Z.
// Always drawn as transparent, sorted with the other see-through things.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/animation/ColourTarget.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/ui/PictureRef.h"

namespace lv {

class SpriteRenderer : public Component, public ColourTarget {
    LV_COMPONENT(SpriteRenderer)
    PictureRef picture; // empty: a plain quad of the colour
    glm::vec4 colour{1};
    glm::vec2 size{1, 1};
    bool faceCamera = true;

    void setAnimatedColour(const glm::vec4& c) override { colour = c; }
};

} // namespace lv
