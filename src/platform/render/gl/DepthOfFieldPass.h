#pragma once
// The depth-of-field pass: shows a picture in the framebuffer it belongs in (the window or a
// capture), blurred where it lies out of focus.
//
// A software renderer pays for every texture read of every pixel, and for every pass that has to
// wait for the one before (each is a new round of all its threads); so the blur reads as little as
// it can, and never reads depth back:
// 1. the scene is drawn into this pass's own picture, whose alpha holds each pixel's blur share and
//    whether it is sharp (BlurShareCode, FocusBands.h), which the opaque meshes write from their
//    own depth. When nothing on screen can blur, the scene is drawn straight where it is shown and
//    nothing here runs;
// 2. the picture is shrunk to quarter size, each pixel the mean of the middle 2 x 2 of its 4 x 4
//    with the share of one of them;
// 3. the blur is gathered there, one filtered read per tap, where a disc of the same size on screen
//    covers a sixteenth of the pixels;
// 4. one full-size pass shows the picture: each sharp pixel exactly as drawn, the others blended
//    toward the gathered copy by the blur share around them.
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

    // Where to draw the scene that will be shown in `target` (0: the window) of that size: this
    // pass's own picture when something on screen can blur, else `target` itself. Also `target`,
    // with the reason in failure(), when this GL cannot make the picture; every later call then
    // returns `target` at once.
    GLuint sceneTarget(GLuint target, glm::ivec2 size, const DrawList& list);
    // How the scene drawn into sceneTarget() keeps the blur share in its alpha; null when it was
    // drawn straight into `target`.
    const BlurShareInAlpha* sceneShare() const { return pending_ ? &pending_->share : nullptr; }
    // Shows the scene drawn into sceneTarget() in `target`, blurred out of focus, and leaves
    // `target` bound; nothing when the scene was drawn straight into `target`.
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
    GLuint begin(GLuint target, glm::ivec2 size, const Lens& lens);

    GlProgram shrink_, gather_, compose_;
    std::unique_ptr<RenderTarget> picture_;
    SmallBuffer shrunk_, gathered_;
    GLuint vao_ = 0;
    // What the next draw() blurs by, while the scene is being drawn into the picture.
    struct Pending {
        Lens lens;
        BlurShareInAlpha share;
    };
    std::optional<Pending> pending_;
    std::string failure_;
};

} // namespace lv
