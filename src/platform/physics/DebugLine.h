#pragma once
// A world-space line segment for the physics debug view; the renderer draws them as they are.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lv {

struct DebugLine {
    glm::vec3 from{0};
    glm::vec3 to{0};
    glm::vec4 colour{1};
};

} // namespace lv
