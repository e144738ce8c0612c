#include "platform/render/gl/DepthOfFieldPass.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/gl/GlShaderSources.h"
#include "platform/render/gl/RenderTarget.h"

namespace lv {

void DepthOfFieldPass::SmallBuffer::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (texture) glDeleteTextures(1, &texture);
    fbo = texture = 0;
    size = {0, 0};
}

bool DepthOfFieldPass::SmallBuffer::ensure(glm::ivec2 want) {
    if (want == size && fbo) return true;
    release();
    size = want;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    release();
    return false;
}

DepthOfFieldPass::DepthOfFieldPass()
    : shrink_("depth of field: shrink", shaders::fullScreenVertex, shaders::depthOfFieldShrinkFragment),
      gather_("depth of field: gather", shaders::fullScreenVertex, shaders::depthOfFieldGatherFragment),
      compose_("depth of field: compose", shaders::fullScreenVertex, shaders::depthOfFieldComposeFragment),
      picture_(std::make_unique<RenderTarget>()) {
    glGenVertexArrays(1, &vao_);
}

DepthOfFieldPass::~DepthOfFieldPass() {
    picture_.reset();
    shrunk_.release();
    gathered_.release();
    glDeleteVertexArrays(1, &vao_);
}

GLuint DepthOfFieldPass::sceneTarget(GLuint target, glm::ivec2 size, const DrawList& list) {
    const DepthOfFieldView& dof = list.depthOfField();
    // strength is in pixels of a 720-line screen, so the look is the same at any resolution.
    const float maxRadius = std::max(dof.strength, 0.0f) * float(size.y) / 720.0f;
    return begin(
        target, size,
        {list.nearClip(), list.farClip(), dof.focusDistance, std::max(dof.aperture, 0.0f), maxRadius});
}

GLuint DepthOfFieldPass::begin(GLuint target, glm::ivec2 size, const Lens& lens) {
    pending_.reset();
    if (!failure_.empty()) return target;
    const FocusBands bands =
        FocusBands::of(lens.nearClip, lens.farClip, lens.focusDistance, lens.aperture, lens.maxRadius);
    if (!bands.any()) return target; // nothing on screen blurs
    try {
        picture_->ensure(size);
    } catch (const std::runtime_error& e) {
        failure_ = std::string("depth of field is off: ") + e.what();
        return target;
    }
    const glm::ivec2 quarter = glm::max((size + 3) / 4, glm::ivec2(1));
    if (!shrunk_.ensure(quarter) || !gathered_.ensure(quarter)) {
        failure_ = "depth of field is off: this GL cannot draw into an RGBA8 texture";
        return target;
    }
    BlurShareInAlpha share;
    share.lens = {lens.nearClip, lens.farClip, lens.focusDistance, lens.aperture};
    // An absent band's limit lies past every distance the camera draws.
    share.sharpBand = {bands.nearLimit.value_or(-1.0f), bands.farLimit.value_or(2.0f * lens.farClip)};
    share.code = BlurShareCode::of(lens.maxRadius);
    pending_ = Pending{lens, share};
    return picture_->framebuffer();
}

void DepthOfFieldPass::draw(GLuint target, RenderStats& stats) {
    if (!pending_) return;
    const Lens& lens = pending_->lens;
    const glm::ivec2 size = picture_->size();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_->colour());

    // Filtered reads of the shrunk picture blend the neighbours' means: that softness is what the
    // blur is made of at the radii the game uses.
    glBindFramebuffer(GL_FRAMEBUFFER, shrunk_.fbo);
    glViewport(0, 0, shrunk_.size.x, shrunk_.size.y);
    shrink_.use();
    shrink_.set("uPicture", 0);
    shrink_.set("uScale", glm::vec2(size) / glm::vec2(shrunk_.size));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);
    glBindTexture(GL_TEXTURE_2D, shrunk_.texture);

    glBindFramebuffer(GL_FRAMEBUFFER, gathered_.fbo);
    glViewport(0, 0, gathered_.size.x, gathered_.size.y);
    gather_.use();
    gather_.set("uShrunk", 0);
    gather_.set("uTexel", 1.0f / glm::vec2(gathered_.size));
    gather_.set("uMaxRadius", lens.maxRadius * float(gathered_.size.y) / float(size.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, picture_->colour());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gathered_.texture);
    compose_.use();
    compose_.set("uPicture", 0);
    compose_.set("uGathered", 1);
    compose_.set("uMaxRadius", lens.maxRadius);
    compose_.set("uSharpAlpha", (float(pending_->share.code.sharpByte) + 0.5f) / 255.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);

    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    pending_.reset();
}

void DepthOfFieldPass::warmUp(GLuint target, glm::ivec2 size) {
    RenderStats ignored;
    const GLuint scene = begin(target, size, {0.3f, 100, 10, 1, 8});
    if (scene == target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1); // all of it blurred as far as it goes
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(target, ignored);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace lv
