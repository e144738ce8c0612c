#pragma once
// Textured rectangles in screen pixels (y from the bottom), drawn in the order they were added;
// neighbours with the same texture go out in one call. The UI and the overlays use it.
#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/StreamBuffer.h"

namespace lv {

class ScreenBatch {
public:
    ScreenBatch();
    ~ScreenBatch();
    ScreenBatch(const ScreenBatch&) = delete;
    ScreenBatch& operator=(const ScreenBatch&) = delete;

    // min is the bottom-left corner; the whole texture is stretched over the rectangle.
    void rect(const GlTexture& texture, glm::vec2 min, glm::vec2 max, const glm::vec4& colour);
    // Draws the picture's nine-slice border (Image::border texels) `border` pixels wide at each edge
    // and stretches only the middle (rounded panels and buttons); a plain rect without a border.
    void nineSlice(const GlTexture& texture, glm::vec2 min, glm::vec2 max, float border,
                   const glm::vec4& colour);
    void flush(glm::ivec2 screen, RenderStats& stats);

private:
    struct Vertex {
        glm::vec2 position, uv;
        glm::vec4 colour;
    };
    struct Run {
        GLuint texture;
        size_t first, count;
    };
    void quad(GLuint texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              const glm::vec4& colour);

    GlProgram program_;
    StreamBuffer buffer_;
    GLuint vao_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace lv
