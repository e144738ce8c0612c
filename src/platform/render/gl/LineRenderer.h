/*
 * Keeps the program, stream buffer and vertex array between frames, so a draw only rebuilds the
 * points; a GL context must be current from construction to destruction.
 */
#pragma once
// Coloured lines in the world, drawn over the scene: the physics debug view.
#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/physics/DebugLine.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/StreamBuffer.h"

namespace lv {

class LineRenderer {
public:
    LineRenderer();
    ~LineRenderer();
    LineRenderer(const LineRenderer&) = delete;
    LineRenderer& operator=(const LineRenderer&) = delete;

    void draw(const std::vector<DebugLine>& lines, const glm::mat4& viewProjection, RenderStats& stats);

private:
    // One line end as it lies in the buffer; the constructor takes its attribute offsets and
    // stride from this layout.
    struct Point {
        glm::vec3 position;
        glm::vec4 colour;
    };
    GlProgram program_;
    StreamBuffer buffer_;
    GLuint vao_ = 0;
    std::vector<Point> points_;
};

} // namespace lv
