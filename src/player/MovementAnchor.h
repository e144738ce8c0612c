#pragma once
// Settles an object onto the body below it: each physics step it stands up away from that body's
// origin and falls along the world vertical with a velocity that only ever grows.
#include <glm/vec3.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

namespace lv {

class MovementAnchor : public Component {
    LV_COMPONENT(MovementAnchor)
    static constexpr float minMoveDistance = 0.2f;

    glm::vec3 velocity{0};
    glm::vec3 gravityDir{0}; // from the anchor to the origin of the body below
    float gravityModifier = 1;
    RaycastHit hit; // the last downward probe

    void onPhysicsStep() override;
    // Moves by move unless the last probe hit within minMoveDistance of the world's origin.
    void Movement(const glm::vec3& move);
};

} // namespace lv
