#pragma once
// The geometry of one collider as plain numbers, free of Bullet: what the world builds its shapes
// from, what bounds() and the debug view measure, and what the world compares at every step to
// notice that content or game code changed a collider's fields.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Bounds.h"

namespace lv {

enum class CapsuleAxis { X, Y, Z };

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0}; // in the object's local frame
    glm::vec3 size{1};   // box: full edge lengths
    float radius = 0.5f; // sphere and capsule
    float height = 2.0f; // capsule: end to end, caps included
    CapsuleAxis axis = CapsuleAxis::Y;

    bool operator==(const ColliderShape&) const = default;

    // The shape in world units for an object of that (lossy) scale. A sphere takes the largest
    // axis scale; a capsule's radius takes the larger of the two scales across its axis.
    ColliderShape scaled(const glm::vec3& scale) const;
    // For a shape already scaled, the world box around it when its object sits at position/rotation.
    Bounds worldBounds(const glm::vec3& position, const glm::quat& rotation) const;
    // Distance from the capsule's centre to the centre of each end cap.
    float capsuleHalfSegment() const;
};

// The unit vector of a capsule axis in the object's local frame.
glm::vec3 axisVector(CapsuleAxis axis);

} // namespace lv
