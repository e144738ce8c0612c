#pragma once
// The depth-of-field post pass: reads the scene drawn offscreen (colour and depth) and writes the
// blurred picture to the bound framebuffer.
//
// The blur is gathered at half resolution, where a disc of the same size on screen needs a
// quarter of the pixels and fewer taps: first the scene is shrunk with each pixel's blur radius
// beside its colour (so the gather reads one texture, not two), then gathered, then laid over
// the full-resolution picture by each full-resolution pixel's own blur radius, so what is in
// focus stays exactly as sharp as it was drawn.
#include <epoxy/gl.h>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/RenderTarget.h"

namespace lv {

class DepthOfFieldPass {
public:
    DepthOfFieldPass();
    ~DepthOfFieldPass();
    DepthOfFieldPass(const DepthOfFieldPass&) = delete;
    DepthOfFieldPass& operator=(const DepthOfFieldPass&) = delete;

    // Leaves the framebuffer that was bound when it was called bound again, drawn into.
    void draw(const RenderTarget& scene, const DrawList& list, RenderStats& stats);

private:
    // A colour-only offscreen buffer at half the scene's size.
    struct HalfBuffer {
        GLuint fbo = 0, colour = 0;
        glm::ivec2 size{0};
        void ensure(glm::ivec2 want);
        void release();
    };
    void setFocus(GlProgram& program, const DrawList& list, glm::ivec2 size);

    GlProgram shrink_, gather_, compose_;
    HalfBuffer shrunk_, gathered_;
    GLuint vao_ = 0;
};

} // namespace lv
