/*
 * Builds a framebuffer with colour and depth textures on demand and copies rendered pixels back
 * into an Image. ensure() has to run before the ids are used or read() is called, because a new
 * target owns no GL objects. Both leave framebuffer 0 bound, except when ensure() finds nothing to
 * do.
 */
#include "platform/render/gl/RenderTarget.h"

#include <cstring>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>

namespace lv {

RenderTarget::~RenderTarget() {
    release();
}

void RenderTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteTextures(1, &depth_);
    // Zeroed ids and size let ensure() rebuild from scratch and make a second release() do
    // nothing.
    fbo_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

void RenderTarget::ensure(glm::ivec2 size) {
    // Zero or negative sides become 1, so the textures have at least one pixel.
    size = glm::max(size, glm::ivec2(1));
    if (size == size_ && fbo_) return;
    release();
    size_ = size;
    auto texture = [&](GLuint& id, GLint format, GLenum layout, GLenum type) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, layout, type, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    texture(colour_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    texture(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    // The depth texture is still bound from the call above, so this replaces linear filtering with
    // nearest for it alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // Asked while fbo_ is still bound, as the check looks at the bound framebuffer.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen framebuffer is incomplete (status " + std::to_string(status) +
                                 ")");
}

Image RenderTarget::read() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    Image img = readFramebuffer(size_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return img;
}

Image readFramebuffer(glm::ivec2 size) {
    Image img;
    img.width = size.x;
    img.height = size.y;
    img.rgba.resize(size_t(size.x) * size_t(size.y) * 4);
    // Rows arrive without padding, matching the row size used for the flip below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // What was on screen is opaque, whatever blending left in the alpha channel.
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;
    // GL reads bottom row first.
    const size_t row = size_t(size.x) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in: with 5 rows, 0 trades with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = img.rgba.data() + size_t(y) * row;
        uint8_t* b = img.rgba.data() + size_t(size.y - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return img;
}

} // namespace lv
