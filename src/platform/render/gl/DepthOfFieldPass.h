#pragma once
// The depth-of-field pass: shows a picture in the framebuffer it belongs in (the window or a
// capture), blurred where it lies out of focus.
//
// A software renderer pays for every texture read of every pixel, and for every pass that has to
// wait for the one before (each is a new round of all its threads); so the blur reads as little as
// it can, and never reads depth back:
// 1. the scene is drawn straight where it is shown, and the opaque meshes write each pixel's blur
//    share into its alpha from their own depth (BlurShareCode, FocusBands.h). Where that
//    framebuffer has no alpha or no depth, the scene goes into this pass's own picture, copied
//    there at the end. When nothing on screen can blur, nothing here runs;
// 2. the picture is copied at quarter size by the GL's own filtered copy, each pixel the mean of
//    the middle 2 x 2 of its 4 x 4;
// 3. the blur is gathered there, one filtered read per tap, where a disc of the same size on screen
//    covers a sixteenth of the pixels;
// 4. the gathered copy is blended over the picture, weighted by the blur share around each pixel,
//    once for each band out of focus, with the depth test against the band's limit choosing its
//    pixels: a sharp pixel is never drawn, so it stays exactly as drawn (its alpha is opaque
//    already), and the software GL skips whole blocks of them before shading. The blend makes the
//    blurred pixels opaque again, for what is drawn after and for the screen.
#include <epoxy/gl.h>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/gl/BlurShareInAlpha.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"

namespace lv {

class RenderTarget;

class DepthOfFieldPass {
public:
    DepthOfFieldPass();
    ~DepthOfFieldPass();
    DepthOfFieldPass(const DepthOfFieldPass&) = delete;
    DepthOfFieldPass& operator=(const DepthOfFieldPass&) = delete;

    // Where to draw the scene that will be shown in `target` (0: the window) of that size:
    // `target` itself, unless something on screen can blur and `target` lacks alpha or depth, then
    // this pass's own picture. Also `target`, with the reason in failure(), when this GL cannot
    // make the buffers the blur needs; every later call then returns `target` at once.
    GLuint sceneTarget(GLuint target, glm::ivec2 size, const DrawList& list);
    // How the scene drawn into sceneTarget() keeps the blur share in its alpha; null when nothing
    // on screen blurs.
    const BlurShareInAlpha* sceneShare() const { return pending_ ? &pending_->share : nullptr; }
    // Shows the scene drawn into sceneTarget() in `target`, blurred out of focus, opaque, and
    // leaves `target` bound; nothing when nothing on screen blurs.
    void draw(GLuint target, RenderStats& stats);
    // Runs every step once over whatever `target` holds, before anything is shown: a software GL
    // builds its buffers and shader variants on first use, which held the first frame of the
    // first scene with depth of field for a tenth of a second.
    void warmUp(GLuint target, glm::ivec2 size);
    const std::string& failure() const { return failure_; }

private:
    struct Lens {
        float nearClip, farClip, focusDistance, aperture, maxRadius;
    };
    // An offscreen colour buffer, filtered when read.
    struct SmallBuffer {
        GLuint fbo = 0, texture = 0;
        glm::ivec2 size{0};
        // False, with nothing made, when this GL cannot draw into such a texture.
        bool ensure(glm::ivec2 want);
        void release();
    };
    struct Pending;
    GLuint begin(GLuint target, glm::ivec2 size, const Lens& lens);
    // Whether the blur can work in `target` itself: it needs the share in alpha and the depth.
    bool keepsShareAndDepth(GLuint target);
    void blend(const Pending& p, RenderStats& stats);

    GlProgram gather_, compose_;
    std::unique_ptr<RenderTarget> picture_;
    SmallBuffer shrunk_, gathered_;
    GLuint vao_ = 0;
    // The last framebuffer asked about, and whether it keeps alpha and depth.
    struct Checked {
        GLuint target;
        bool inPlace;
    };
    std::optional<Checked> checked_;
    // What the next draw() blurs by, while the scene is being drawn.
    struct Pending {
        Lens lens;
        FocusBands bands;
        BlurShareInAlpha share;
        GLuint scene;
        glm::ivec2 size;
    };
    std::optional<Pending> pending_;
    std::string failure_;
};

} // namespace lv
