#include "platform/render/gl/DepthOfFieldPass.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/gl/GlShaderSources.h"

namespace lv {

void DepthOfFieldPass::HalfBuffer::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteTextures(1, &colour);
    fbo = colour = 0;
    size = {0, 0};
}

void DepthOfFieldPass::HalfBuffer::ensure(glm::ivec2 want) {
    if (want == size && fbo) return;
    release();
    size = want;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("depth-of-field buffer is incomplete (status " + std::to_string(status) +
                                 ")");
}

DepthOfFieldPass::DepthOfFieldPass()
    : shrink_("depth of field: shrink", shaders::fullScreenVertex, shaders::depthOfFieldShrinkFragment),
      gather_("depth of field: gather", shaders::fullScreenVertex, shaders::depthOfFieldGatherFragment),
      compose_("depth of field: compose", shaders::fullScreenVertex, shaders::depthOfFieldComposeFragment) {
    glGenVertexArrays(1, &vao_);
}

DepthOfFieldPass::~DepthOfFieldPass() {
    shrunk_.release();
    gathered_.release();
    glDeleteVertexArrays(1, &vao_);
}

void DepthOfFieldPass::setFocus(GlProgram& program, const DrawList& list, glm::ivec2 size) {
    const DepthOfFieldView& dof = list.depthOfField();
    program.set("uNear", list.nearClip());
    program.set("uFar", list.farClip());
    program.set("uFocus", dof.focusDistance);
    program.set("uAperture", std::max(dof.aperture, 0.0f));
    // strength is in pixels of a 720-line screen, so the look is the same at any resolution.
    program.set("uMaxRadius", std::max(dof.strength, 0.0f) * float(size.y) / 720.0f);
}

void DepthOfFieldPass::draw(const RenderTarget& scene, const DrawList& list, RenderStats& stats) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const glm::ivec2 size = scene.size();
    const glm::ivec2 half = glm::max((size + 1) / 2, glm::ivec2(1));
    shrunk_.ensure(half);
    gathered_.ensure(half);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);

    // 1. Half size: colour, and the blur radius in alpha as a share of the largest.
    glBindFramebuffer(GL_FRAMEBUFFER, shrunk_.fbo);
    glViewport(0, 0, half.x, half.y);
    shrink_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colour());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.depth());
    shrink_.set("uColour", 0);
    shrink_.set("uDepth", 1);
    setFocus(shrink_, list, size);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // 2. The gather, in half-size pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, gathered_.fbo);
    gather_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shrunk_.colour);
    gather_.set("uShrunk", 0);
    gather_.set("uTexel", glm::vec2(1.0f / float(half.x), 1.0f / float(half.y)));
    gather_.set("uMaxRadius", std::max(list.depthOfField().strength, 0.0f) * float(size.y) / 720.0f * 0.5f);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // 3. Full size: the sharp picture where in focus, the gathered one as the blur grows.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, size.x, size.y);
    compose_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colour());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.depth());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, gathered_.colour);
    compose_.set("uColour", 0);
    compose_.set("uDepth", 1);
    compose_.set("uGathered", 2);
    setFocus(compose_, list, size);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    for (int pass = 0; pass < 3; ++pass)
        stats.count(1);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace lv
