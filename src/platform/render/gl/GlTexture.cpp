/*
 * Uploads an Image as an RGBA8 texture once, in the constructor, and halves it on the CPU level by
 * level when mipmaps are wanted.
 */
#include "platform/render/gl/GlTexture.h"

#include "platform/render/MipChain.h"

namespace lv {

GlTexture::GlTexture(const Image& image, bool mipmaps)
    : size_(image.width, image.height), border_(image.border) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // Made here rather than by glGenerateMipmap (see MipChain.h).
        const Image* from = &image;
        Image level;
        // Ends after the 1x1 level, which the mipmapped filter below needs for a complete texture:
        // 4x4 gives 2x2 as level 1 and 1x1 as level 2. From the second round on `from` is `level`
        // itself, whose old pixels are read before the assignment replaces them.
        for (int i = 1; from->width > 1 || from->height > 1; ++i, from = &level) {
            level = halfSize(*from);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

} // namespace lv
