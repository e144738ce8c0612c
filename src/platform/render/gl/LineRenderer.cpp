#include "platform/render/gl/LineRenderer.h"

#include <cstddef>

#include "platform/render/gl/GlShaderSources.h"

namespace lv {

LineRenderer::LineRenderer() : program_("lines", shaders::lineVertex, shaders::lineFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound here, so draw() only refills buffer_ and does
    // not set the attributes again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Point), (void*)offsetof(Point, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Point), (void*)offsetof(Point, colour));
    glBindVertexArray(0);
}

LineRenderer::~LineRenderer() {
    glDeleteVertexArrays(1, &vao_);
}

void LineRenderer::draw(const std::vector<DebugLine>& lines, const glm::mat4& viewProjection,
                        RenderStats& stats) {
    if (lines.empty()) return;
    points_.clear();
    for (const DebugLine& l : lines) {
        points_.push_back({l.from, l.colour});
        points_.push_back({l.to, l.colour});
    }
    glDisable(GL_DEPTH_TEST); // a debug view shows what is hidden, too
    glEnable(GL_BLEND);
    // Alpha stays opaque: the window has an alpha channel, which a screen may show.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("uViewProjection", viewProjection);
    glBindVertexArray(vao_);
    buffer_.fill(points_.data(), points_.size() * sizeof(Point));
    glDrawArrays(GL_LINES, 0, GLsizei(points_.size()));
    stats.count(0);
    glBindVertexArray(0);
}

} // namespace lv
