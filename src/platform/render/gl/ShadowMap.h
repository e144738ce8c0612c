#pragma once
// The directional light's depth from above the part of the world near the camera. The covered
// square follows the camera in whole texels, so shadow edges do not crawl as it moves.
#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace lv {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Places the light's view over a square `distance` across, ahead of the camera.
    void aim(const glm::vec3& lightDirection, const glm::vec3& cameraPosition, const glm::vec3& cameraForward,
             float distance);
    const glm::mat4& viewProjection() const { return viewProjection_; }
    // Binds the map as the render target (and clears it).
    void begin() const;
    void bindTexture(int unit) const;
    int size() const { return size_; }
    float texel() const { return 1.0f / float(size_); }

private:
    int size_;
    GLuint fbo_ = 0, depth_ = 0;
    glm::mat4 viewProjection_{1};
};

} // namespace lv
