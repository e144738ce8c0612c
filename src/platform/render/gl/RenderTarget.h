#pragma once
// An offscreen framebuffer: an RGBA8 colour texture and a depth texture, both sampleable (the
// depth-of-field pass reads them; captures read the colour back).
#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "platform/render/Image.h"

namespace lv {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size changed.
    void ensure(glm::ivec2 size);
    GLuint framebuffer() const { return fbo_; }
    GLuint colour() const { return colour_; }
    GLuint depth() const { return depth_; }
    glm::ivec2 size() const { return size_; }
    // The colour buffer, top row first, opaque.
    Image read() const;

private:
    void release();
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
};

// Reads the bound framebuffer's colour, top row first, opaque.
Image readFramebuffer(glm::ivec2 size);

} // namespace lv
