#pragma once
// Draws a built-in shape or a glTF model at its object's placement. Base colour alpha below 1
// makes the mesh transparent (drawn after the opaque ones, back to front). An animation clip's
// colour track writes through setAnimatedColour, which replaces the base colour.
#include <glm/vec4.hpp>

#include "platform/animation/ColourTarget.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/render/ModelRef.h"
#include "platform/render/PrimitiveMesh.h"

namespace lv {

class MeshRenderer : public Component, public ColourTarget {
    LV_COMPONENT(MeshRenderer)
    PrimitiveShape shape = PrimitiveShape::Box;
    ModelRef model; // when set, drawn instead of the shape
    glm::vec4 baseColour{1};
    glm::vec4 emissiveColour{0, 0, 0, 1}; // rgb added after lighting; alpha unused
    bool castShadow = true;
    bool receiveShadow = true;

    void setAnimatedColour(const glm::vec4& colour) override { baseColour = colour; }
    bool transparent() const { return baseColour.a < 0.999f; }
};

} // namespace lv
