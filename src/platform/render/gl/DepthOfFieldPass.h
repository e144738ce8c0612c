#pragma once
// The depth-of-field post pass: reads the scene drawn offscreen (colour and depth) and writes the
// blurred picture to the bound framebuffer.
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

    void draw(const RenderTarget& scene, const DrawList& list, RenderStats& stats);

private:
    GlProgram program_;
    GLuint vao_ = 0;
};

} // namespace lv
