#pragma once
// Wire outlines of collider shapes for the debug view.
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/DebugLine.h"

namespace lv {

// scaled: the shape in world units (ColliderShape::scaled); position and rotation: its object's.
void appendWireframe(const ColliderShape& scaled, const glm::vec3& position, const glm::quat& rotation,
                     const glm::vec4& colour, std::vector<DebugLine>& out);

} // namespace lv
