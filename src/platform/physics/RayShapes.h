#pragma once
// Where a ray first enters a box, sphere or capsule, worked out exactly. Ray casts use these
// instead of Bullet's general convex cast, which costs several times as much per shape and
// lands a little off the surface.
#include <glm/vec3.hpp>
#include <optional>

#include "platform/physics/ColliderShape.h"

namespace lv {

struct RayEntry {
    float distance = 0;
    glm::vec3 normal{0}; // in the shape's frame
};

// In the shape's own frame: centred on the origin, its axes along x, y and z. direction is unit
// length. A ray that starts inside the shape does not enter it.
std::optional<RayEntry> rayEnter(const ColliderShape& scaled, const glm::vec3& origin,
                                 const glm::vec3& direction, float maxDistance);

} // namespace lv
