#pragma once
// The box of the world the directional light's shadow map covers: a square `distance` across
// ahead of the camera, seen along the light, reaching well behind and in front of the square so
// tall casters outside it still shade inside it. The map snaps the square to its texels; the
// caster test allows for that.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace lv {

struct ShadowBox {
    glm::mat4 rotation{1}; // world to light space, unmoved
    glm::vec3 focus{0};    // the square's centre in light space
    float radius = 0;      // half the square's side
    float depthRange = 0;  // how far the box reaches along the light either side of the focus

    static ShadowBox around(const glm::vec3& lightDirection, const glm::vec3& cameraPosition,
                            const glm::vec3& cameraForward, float distance);
    // Whether a sphere can leave any shadow in the map.
    bool reaches(const glm::vec3& centre, float sphereRadius) const;
};

} // namespace lv
