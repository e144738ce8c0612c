#include "platform/render/gl/DepthOfFieldPass.h"

#include "platform/render/gl/GlShaderSources.h"

namespace lv {

DepthOfFieldPass::DepthOfFieldPass()
    : program_("depth of field", shaders::fullScreenVertex, shaders::depthOfFieldFragment) {
    glGenVertexArrays(1, &vao_);
}

DepthOfFieldPass::~DepthOfFieldPass() {
    glDeleteVertexArrays(1, &vao_);
}

void DepthOfFieldPass::draw(const RenderTarget& scene, const DrawList& list, RenderStats& stats) {
    const DepthOfFieldView& dof = list.depthOfField();
    const glm::ivec2 size = scene.size();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colour());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.depth());
    program_.set("uColour", 0);
    program_.set("uDepth", 1);
    program_.set("uTexel", glm::vec2(1.0f / float(size.x), 1.0f / float(size.y)));
    program_.set("uNear", list.nearClip());
    program_.set("uFar", list.farClip());
    program_.set("uFocus", dof.focusDistance);
    program_.set("uAperture", std::max(dof.aperture, 0.0f));
    // strength is in pixels of a 720-line screen, so the look is the same at any resolution.
    program_.set("uMaxRadius", std::max(dof.strength, 0.0f) * float(size.y) / 720.0f);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace lv
