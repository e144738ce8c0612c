#include "platform/render/gl/DepthOfFieldPass.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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

namespace {
// Where a band's limit, in metres along the view axis, lies in clip space: the depth the opaque
// meshes leave for that distance.
float clipDepth(float metres, float nearClip, float farClip) {
    return (farClip + nearClip - 2.0f * nearClip * farClip / metres) / (farClip - nearClip);
}
} // namespace

DepthOfFieldPass::DepthOfFieldPass()
    : gather_("depth of field: gather", shaders::fullScreenVertex, shaders::depthOfFieldGatherFragment),
      compose_("depth of field: compose", shaders::depthOfFieldComposeVertex,
               shaders::depthOfFieldComposeFragment),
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

bool DepthOfFieldPass::keepsShareAndDepth(GLuint target) {
    if (checked_ && checked_->target == target) return checked_->inPlace;
#ifdef __EMSCRIPTEN__
    const GLenum windowColour = GL_BACK;
#else
    const GLenum windowColour = GL_BACK_LEFT;
#endif
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    GLint alphaBits = 0, depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, target ? GL_COLOR_ATTACHMENT0 : windowColour,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, target ? GL_DEPTH_ATTACHMENT : GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    // The share needs all eight bits; coarser depth would blend sharp pixels near a band's limit.
    checked_ = Checked{target, alphaBits >= 8 && depthBits >= 24};
    return checked_->inPlace;
}

GLuint DepthOfFieldPass::begin(GLuint target, glm::ivec2 size, const Lens& lens) {
    pending_.reset();
    if (!failure_.empty()) return target;
    const FocusBands bands =
        FocusBands::of(lens.nearClip, lens.farClip, lens.focusDistance, lens.aperture, lens.maxRadius);
    if (!bands.any()) return target; // nothing on screen blurs
    GLuint scene = target;
    if (!keepsShareAndDepth(target)) {
        try {
            picture_->ensure(size);
        } catch (const std::runtime_error& e) {
            failure_ = std::string("depth of field is off: ") + e.what();
            return target;
        }
        scene = picture_->framebuffer();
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
    pending_ = Pending{lens, bands, share, scene, size};
    return scene;
}

void DepthOfFieldPass::draw(GLuint target, RenderStats& stats) {
    if (!pending_) return;
    const Pending& p = *pending_;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);

    // Filtered reads of the quarter-size copy blend the neighbours' means: that softness is what
    // the blur is made of at the radii the game uses.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.scene);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shrunk_.fbo);
    glBlitFramebuffer(0, 0, p.size.x, p.size.y, 0, 0, shrunk_.size.x, shrunk_.size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    stats.count(1);

    glBindFramebuffer(GL_FRAMEBUFFER, gathered_.fbo);
    glViewport(0, 0, gathered_.size.x, gathered_.size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shrunk_.texture);
    gather_.use();
    gather_.set("uShrunk", 0);
    gather_.set("uTexel", 1.0f / glm::vec2(gathered_.size));
    gather_.set("uMaxRadius", p.lens.maxRadius * float(gathered_.size.y) / float(p.size.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);

    glBindFramebuffer(GL_FRAMEBUFFER, p.scene);
    glViewport(0, 0, p.size.x, p.size.y);
    blend(p, stats);

    if (p.scene != target) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, p.scene);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, p.size.x, p.size.y, 0, 0, p.size.x, p.size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    pending_.reset();
}

void DepthOfFieldPass::blend(const Pending& p, RenderStats& stats) {
    glBindTexture(GL_TEXTURE_2D, gathered_.texture);
    compose_.use();
    compose_.set("uGathered", 0);
    compose_.set("uMaxRadius", p.lens.maxRadius);
    glEnable(GL_BLEND);
    // Sharp pixels are opaque already (BlurShareCode); the blurred ones are made so as they blend.
#ifdef __EMSCRIPTEN__
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
#else
    glBlendFuncSeparate(GL_SRC1_ALPHA, GL_ONE_MINUS_SRC1_ALPHA, GL_ONE, GL_ZERO);
#endif
    glEnable(GL_DEPTH_TEST);
    // Strict tests: a pixel exactly at a limit is sharp, as it is for the share in alpha.
    const std::pair<const std::optional<float>&, GLenum> limits[] = {{p.bands.farLimit, GL_LESS},
                                                                     {p.bands.nearLimit, GL_GREATER}};
    for (const auto& [limit, test] : limits) {
        if (!limit) continue;
        compose_.set("uDepth", clipDepth(*limit, p.lens.nearClip, p.lens.farClip));
        glDepthFunc(test);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.count(1);
    }
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
#ifdef __EMSCRIPTEN__
    // WebGL has no second blend output: the alpha is made opaque in a pass of its own.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
#endif
}

void DepthOfFieldPass::warmUp(GLuint target, glm::ivec2 size) {
    RenderStats ignored;
    const GLuint scene = begin(target, size, {0.3f, 100, 10, 1, 8});
    if (!pending_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0); // all of it blurred as far as it goes
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw(target, ignored);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace lv
