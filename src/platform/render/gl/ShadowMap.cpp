/*
 * Owns a depth texture with its framebuffer, and the light's matrix. aim sets the matrix, begin
 * prepares the depth pass, and bindTexture hands the result to the pass that samples it. begin
 * leaves its framebuffer and viewport in place, so the next pass must set its own.
 */
#include "platform/render/gl/ShadowMap.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowBox.h"

namespace lv {

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a depth comparison, not the depth, so shaders need a shadow
    // sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::aim(const glm::vec3& lightDirection, const glm::vec3& cameraPosition,
                    const glm::vec3& cameraForward, float distance) {
    const ShadowBox box = ShadowBox::around(lightDirection, cameraPosition, cameraForward, distance);
    glm::vec3 focus = box.focus;
    // With distance 64 and size 2048 a texel is 0.03125 wide, so focus.x = 1.05 snaps down to
    // 1.03125.
    const float texelWorld = distance / float(size_);
    focus.x = std::floor(focus.x / texelWorld) * texelWorld;
    focus.y = std::floor(focus.y / texelWorld) * texelWorld;
    const float r = box.radius;
    const glm::mat4 projection = glm::orthoLH_NO(focus.x - r, focus.x + r, focus.y - r, focus.y + r,
                                                 focus.z - box.depthRange, focus.z + box.depthRange);
    // The rotation only turns the world into the light's axes; the bounds centred on focus do the
    // shifting.
    viewProjection_ = projection * box.rotation;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::bindTexture(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

} // namespace lv
