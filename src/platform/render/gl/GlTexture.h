#pragma once
// An RGBA texture made from an Image (linear filtering, mipmaps, edges clamped).
#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "platform/render/Image.h"

namespace lv {

class GlTexture {
public:
    explicit GlTexture(const Image& image, bool mipmaps = true);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void bind(int unit) const {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, id_);
    }
    GLuint id() const { return id_; }
    glm::ivec2 size() const { return size_; }
    float border() const { return border_; }

private:
    GLuint id_ = 0;
    glm::ivec2 size_{0};
    float border_ = 0;
};

} // namespace lv
