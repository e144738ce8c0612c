/*
 * Probes straight down each physics step, tilts the object away from the origin of the body it
 * hits, and adds to a velocity whose vertical part moves it. Without a hit the whole step is
 * skipped, and velocity waits unchanged.
 */
#include "player/MovementAnchor.h"
#include "platform/content/Registry.h"

#include <glm/geometric.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Rotations.h"

namespace lv {

void MovementAnchor::describe(TypeBuilder<MovementAnchor>& type) {
    type.LV_FIELD(velocity).LV_FIELD(gravityDir).LV_FIELD(gravityModifier);
}

void MovementAnchor::onPhysicsStep() {
    PhysicsWorld* world = engine().service<PhysicsWorld>();
    if (!world) return;
    const auto below = world->raycast(object().position(), {0, -1, 0});
    if (!below) return;
    hit = *below;
    gravityDir = hit.collider->object().position() - object().position();
    object().setRotation(fromToRotation({0, 1, 0}, -gravityDir));
    const float dt = float(engine().time().frameTime());
    // gravityDir keeps its length, so distance scales the pull: with modifier 1, a body origin 2
    // units straight below and dt 0.02 add 0.04 downward.
    velocity += gravityModifier * gravityDir * dt;
    Movement(glm::vec3(0, 1, 0) * (velocity * dt).y);
}

void MovementAnchor::Movement(const glm::vec3& move) {
    const float fromOrigin = glm::length(hit.point);
    if (fromOrigin < minMoveDistance) {
        log(std::to_string(fromOrigin));
        return;
    }
    object().setPosition(object().position() + move);
}

} // namespace lv
