/*
 * Blurs the out-of-focus parts of a drawn picture in place. draw() and warmUp() both go through
 * blur(), which asks FocusBands what blurs at all, has copy() shrink the target's colour and
 * depth, gathers the blur into a third small buffer and blends that over the target once for each
 * band. The small buffers last between calls and are remade only when the size or depth format
 * changes. A failure in copy() fills failure_, which nothing here clears, so both entry points
 * then give up at once.
 */
#include "platform/render/gl/DepthOfFieldPass.h"

#include <algorithm>
#include <string>

#include "platform/render/FocusBands.h"
#include "platform/render/gl/GlShaderSources.h"

namespace lv {

namespace {

// Decides whether ensure() attaches a texture as depth or as colour, so a sized format that
// depthFormatOf() can return has to be listed here.
bool isDepthFormat(GLenum f) {
#ifdef GL_DEPTH_COMPONENT32
    if (f == GL_DEPTH_COMPONENT32) return true;
#endif
    return f == GL_DEPTH_COMPONENT16 || f == GL_DEPTH_COMPONENT24 || f == GL_DEPTH24_STENCIL8 ||
           f == GL_DEPTH_COMPONENT32F || f == GL_DEPTH32F_STENCIL8;
}

// A copy of depth needs the very format of the buffer it copies from; so ask the target.
GLenum depthFormatOf(GLuint target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // The window names its buffers GL_DEPTH and GL_STENCIL, while framebuffer objects go by
    // attachment points; asking with the wrong kind is a GL error and leaves v at 0.
    const GLenum depthPoint = target == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilPoint = target == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    auto query = [](GLenum point, GLenum what) {
        GLint v = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, what, &v);
        return v;
    };
    // Asked first, because size and component queries on an empty attachment point are GL errors.
    // The stencil test below stops early for the same reason.
    if (query(depthPoint, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_NONE) return GL_NONE;
    const GLint bits = query(depthPoint, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const bool isFloat = query(depthPoint, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_FLOAT;
    const bool stencil = query(stencilPoint, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE &&
                         query(stencilPoint, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) > 0;
    // Float depth is settled before the bit counts, since its 32 bits would otherwise pass for
    // fixed point.
    if (isFloat) return stencil ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    if (bits <= 16) return GL_DEPTH_COMPONENT16;
#ifdef GL_DEPTH_COMPONENT32
    // Desktop GL has 32-bit fixed-point depth (a software renderer's window may use it); ES has not.
    if (bits > 24 && !stencil) return GL_DEPTH_COMPONENT32;
#endif
    return stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
}

void allocate(GLenum internalFormat, glm::ivec2 size) {
    GLenum layout = GL_RGBA, type = GL_UNSIGNED_BYTE;
    switch (internalFormat) {
    case GL_DEPTH_COMPONENT16:
        layout = GL_DEPTH_COMPONENT, type = GL_UNSIGNED_SHORT;
        break;
    case GL_DEPTH_COMPONENT24:
        layout = GL_DEPTH_COMPONENT, type = GL_UNSIGNED_INT;
        break;
    case GL_DEPTH_COMPONENT32F:
        layout = GL_DEPTH_COMPONENT, type = GL_FLOAT;
        break;
    // Depth and stencil share a texel, so the type must be a packed one: 24 + 8 bits in one word
    // here, a float and a second word below.
    case GL_DEPTH24_STENCIL8:
        layout = GL_DEPTH_STENCIL, type = GL_UNSIGNED_INT_24_8;
        break;
    case GL_DEPTH32F_STENCIL8:
        layout = GL_DEPTH_STENCIL, type = GL_FLOAT_32_UNSIGNED_INT_24_8_REV;
        break;
    default:
        break;
    }
    // The null pointer uploads nothing, so the texels are undefined until a blit or a pass has
    // written them.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), size.x, size.y, 0, layout, type, nullptr);
}

} // namespace

// Zeroes the names, size and format too, so a second release() does nothing and ensure() cannot
// take the empty buffer for a match.
void DepthOfFieldPass::SmallBuffer::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (texture) glDeleteTextures(1, &texture);
    fbo = texture = 0;
    size = {0, 0};
    format = 0;
}

// Keeps the buffer while size and format match, so a steady picture size costs no allocation.
// Otherwise it leaves its own texture and framebuffer bound, and callers must bind what they need
// afterwards.
bool DepthOfFieldPass::SmallBuffer::ensure(glm::ivec2 want, GLenum internalFormat) {
    if (want == size && internalFormat == format && fbo) return true;
    release();
    size = want;
    format = internalFormat;
    const bool depth = isDepthFormat(internalFormat);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    allocate(internalFormat, size);
    // Depth is read unfiltered (and cannot be filtered on every GL); colour between texels.
    const GLint filter = depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Taps near the border reach outside 0..1; clamping repeats the edge texel there, where
    // wrapping would bring in colour from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (depth) {
        const GLenum point = internalFormat == GL_DEPTH24_STENCIL8 || internalFormat == GL_DEPTH32F_STENCIL8
                                 ? GL_DEPTH_STENCIL_ATTACHMENT
                                 : GL_DEPTH_ATTACHMENT;
        glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture, 0);
        // There is no colour attachment, and desktop GL can call a framebuffer incomplete when its
        // draw or read buffer names a missing one.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    release();
    return false;
}

DepthOfFieldPass::DepthOfFieldPass()
    : gather_("depth of field: gather", shaders::fullScreenVertex, shaders::depthOfFieldGatherFragment),
      overlay_("depth of field: overlay", shaders::depthOfFieldOverlayVertex,
               shaders::depthOfFieldOverlayFragment) {
    // Stays empty: the full-screen triangles take their corners from gl_VertexID, but a core
    // profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &vao_);
}

// Needs the GL context still current, also for gather_ and overlay_, which delete their programs
// after this body.
DepthOfFieldPass::~DepthOfFieldPass() {
    shrunk_.release();
    depth_.release();
    gathered_.release();
    glDeleteVertexArrays(1, &vao_);
}

bool DepthOfFieldPass::copy(GLuint target, glm::ivec2 size) {
    // Rounds up, and never below 1 x 1: 1918 x 1078 gives (1918 + 3) / 4 = 480 by (1078 + 3) / 4 =
    // 270.
    const glm::ivec2 quarter = glm::max((size + 3) / 4, glm::ivec2(1));
    const GLenum depthFormat = depthFormatOf(target);
    if (depthFormat == GL_NONE) {
        failure_ = "depth of field is off: the picture has no depth buffer to read";
        return false;
    }
    // The blits are checked for errors once per new size or format. Other frames skip glGetError,
    // which can make the driver wait for work in flight.
    if (shrunk_.size != quarter || depth_.size != quarter || depth_.format != depthFormat)
        copyChecked_ = false;
    if (!shrunk_.ensure(quarter, GL_RGBA8) || !depth_.ensure(quarter, depthFormat) ||
        !gathered_.ensure(quarter, GL_RGBA8)) {
        failure_ = "depth of field is off: this GL cannot draw into its buffers (depth format " +
                   std::to_string(depthFormat) + ")";
        return false;
    }

    // Old errors are drained first, or the check below would blame the blits for them. The cap of
    // 16 keeps a GL that goes on reporting errors from hanging the frame.
    if (!copyChecked_) // what came before is not this pass's to answer for
        for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
        }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shrunk_.fbo);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, quarter.x, quarter.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depth_.fbo);
    // GL allows depth to be blitted only with GL_NEAREST; a mix of two depths would also give a
    // distance at which neither surface lies.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, quarter.x, quarter.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    if (!copyChecked_) {
        // A GL may still refuse a copy between depth formats it calls alike; then there is nothing
        // to blur by, and the picture is better left sharp than smeared with stale depth.
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            failure_ = "depth of field is off: the picture's depth cannot be copied (GL error " +
                       std::to_string(error) + ")";
            return false;
        }
        copyChecked_ = true;
    }
    return true;
}

bool DepthOfFieldPass::draw(GLuint target, glm::ivec2 size, const DrawList& list, RenderStats& stats) {
    if (!failure_.empty()) return false;
    const DepthOfFieldView& dof = list.depthOfField();
    // strength is in pixels of a 720-line screen, so the look is the same at any resolution.
    const float maxRadius = std::max(dof.strength, 0.0f) * float(size.y) / 720.0f;
    // On a 1440-line target a strength of 4 becomes 4 * 1440 / 720 = 8 pixels. Negative strength
    // or aperture counts as 0.
    return blur(target, size,
                {list.nearClip(), list.farClip(), dof.focusDistance, std::max(dof.aperture, 0.0f), maxRadius},
                stats);
}

// With focus at 10 and aperture 1 the blur share is the distance from 10, clamped to 1, so it is
// full below 9 and above 11, both inside the 0.3 to 100 clip range. A failure here is remembered,
// and draw() then returns at once.
void DepthOfFieldPass::warmUp(GLuint target, glm::ivec2 size) {
    RenderStats ignored;
    // A lens with both a near and a far band, so every pass runs.
    if (!failure_.empty() || !blur(target, size, {0.3f, 100, 10, 1, 8}, ignored)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // Wipes the trial picture. The depth clear works only because blur() has turned depth writes
    // on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool DepthOfFieldPass::blur(GLuint target, glm::ivec2 size, const Lens& lens, RenderStats& stats) {
    const float maxRadius = lens.maxRadius, aperture = lens.aperture;
    const FocusBands bands =
        FocusBands::of(lens.nearClip, lens.farClip, lens.focusDistance, aperture, maxRadius);
    if (!bands.any()) return true; // nothing on screen blurs

    // The gather has to write every pixel of gathered_ with its alpha unchanged, so no test or
    // blending left on by the scene may interfere.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!copy(target, size)) {
        // copy() leaves its own framebuffers bound, so the target is bound again for whoever draws
        // next.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        return false;
    }
    glBindVertexArray(vao_);

    glBindFramebuffer(GL_FRAMEBUFFER, gathered_.fbo);
    glViewport(0, 0, gathered_.size.x, gathered_.size.y);
    gather_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shrunk_.texture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_.texture);
    gather_.set("uShrunk", 0);
    gather_.set("uDepth", 1);
    gather_.set("uNear", lens.nearClip);
    gather_.set("uFar", lens.farClip);
    gather_.set("uFocus", lens.focusDistance);
    gather_.set("uAperture", aperture);
    gather_.set("uTexel", 1.0f / glm::vec2(gathered_.size));
    // maxRadius is in target pixels and the gather steps in small ones: 8 pixels on a 1080-line
    // target become 8 * 270 / 1080 = 2.
    gather_.set("uMaxRadius", maxRadius * float(gathered_.size.y) / float(size.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.count(1);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    overlay_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gathered_.texture);
    overlay_.set("uGathered", 0);
    overlay_.set("uMaxRadius", maxRadius);
    glEnable(GL_DEPTH_TEST);
    // The triangle is tested against the scene's depth but must not write its own, or the second
    // band would be tested against the first band's triangle.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is mixed by the overlay's alpha, while GL_ZERO, GL_ONE keep the target's alpha as it
    // was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    auto band = [&](float edge, GLenum passWhereSceneIs) {
        // Depth-buffer values run 0..1 and clip space -1..1, so 0.75 goes in as 0.5, and the
        // default depth range turns it back into 0.75 for the test.
        overlay_.set("uDepthNdc", depthBufferValue(edge, lens.nearClip, lens.farClip) * 2 - 1);
        glDepthFunc(passWhereSceneIs);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.count(1);
    };
    // The triangle's depth passes "less" where the scene's is greater: the scene lies beyond.
    if (bands.farLimit) band(*bands.farLimit, GL_LESS);
    // The mirror case: the triangle lies deeper than the scene only where the scene is nearer than
    // this edge. A band without a limit is skipped.
    if (bands.nearLimit) band(*bands.nearLimit, GL_GREATER);

    // Depth writes must come back on, since the mask also blocks depth clears. Depth testing and
    // culling stay off, so later drawing that wants them has to enable them.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return true;
}

} // namespace lv
