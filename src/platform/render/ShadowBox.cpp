#include "platform/render/ShadowBox.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace lv {

ShadowBox ShadowBox::around(const glm::vec3& lightDirection, const glm::vec3& cameraPosition,
                            const glm::vec3& cameraForward, float distance) {
    ShadowBox box;
    box.radius = distance * 0.5f;
    const glm::vec3 dir = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    box.rotation = glm::lookAtLH(glm::vec3(0), dir, up);
    box.focus = glm::vec3(box.rotation * glm::vec4(cameraPosition + cameraForward * box.radius, 1));
    box.depthRange = distance * 3;
    return box;
}

bool ShadowBox::reaches(const glm::vec3& centre, float sphereRadius) const {
    const glm::vec3 p = glm::vec3(rotation * glm::vec4(centre, 1)) - focus;
    // The map moves the square by under a texel to snap it; 1/256 of its side covers any map
    // of 256 texels or more.
    const float side = radius + sphereRadius + radius / 128;
    return std::abs(p.x) <= side && std::abs(p.y) <= side && std::abs(p.z) <= depthRange + sphereRadius;
}

} // namespace lv
