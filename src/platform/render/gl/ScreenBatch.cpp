/*
 * Turns rectangles into triangles on the CPU and draws them together in flush. Each quad appends
 * six vertices and extends the last run, or opens a new one when the texture changes. flush
 * uploads the whole vertex list once, issues one draw call per run in the order of adding, then
 * empties both lists. Runs keep just the GL id, so a texture must stay alive until flush.
 */
#include "platform/render/gl/ScreenBatch.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/gl/GlShaderSources.h"

namespace lv {

ScreenBatch::ScreenBatch() : program_("screen", shaders::screenVertex, shaders::screenFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The attribute pointers record the buffer bound here. StreamBuffer replaces the storage but
    // keeps the id, so this setup stays valid across refills.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, colour));
    glBindVertexArray(0);
}

ScreenBatch::~ScreenBatch() {
    glDeleteVertexArrays(1, &vao_);
}

void ScreenBatch::quad(GLuint texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                       const glm::vec4& colour) {
    // Tested before a run is opened, so no run ends up with a count of zero.
    if (max.x <= min.x || max.y <= min.y || colour.a <= 0) return;
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, vertices_.size(), 0});
    // Pictures are stored top row first: the rectangle's top takes v = uvMin.y.
    const Vertex a{{min.x, min.y}, {uvMin.x, uvMax.y}, colour}, b{{max.x, min.y}, {uvMax.x, uvMax.y}, colour},
        c{{max.x, max.y}, {uvMax.x, uvMin.y}, colour}, d{{min.x, max.y}, {uvMin.x, uvMin.y}, colour};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    runs_.back().count += 6;
}

void ScreenBatch::rect(const GlTexture& texture, glm::vec2 min, glm::vec2 max, const glm::vec4& colour) {
    quad(texture.id(), min, max, {0, 0}, {1, 1}, colour);
}

void ScreenBatch::nineSlice(const GlTexture& texture, glm::vec2 min, glm::vec2 max, float border,
                            const glm::vec4& colour) {
    const glm::vec2 size = glm::vec2(texture.size());
    const float texels = texture.border();
    if (border <= 0 || texels <= 0 || size.x <= 0 || size.y <= 0) return rect(texture, min, max, colour);
    // The edges shrink together when the rectangle is smaller than two borders.
    const glm::vec2 extent = max - min;
    // A 20 by 100 rectangle with border 16 gets b = 10: the middle column has no width and quad
    // drops it.
    const float b = std::min({border, extent.x * 0.5f, extent.y * 0.5f});
    const glm::vec2 t = glm::vec2(std::min(texels, size.x * 0.5f), std::min(texels, size.y * 0.5f)) / size;
    const float xs[4] = {min.x, min.x + b, max.x - b, max.x};
    // Since ys falls from row to row, ys[row + 1] is the lower edge and goes into min.
    const float ys[4] = {max.y, max.y - b, min.y + b, min.y}; // top to bottom, as the texture's v
    const float us[4] = {0, t.x, 1 - t.x, 1};
    const float vs[4] = {0, t.y, 1 - t.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            quad(texture.id(), {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, {us[col], vs[row]},
                 {us[col + 1], vs[row + 1]}, colour);
}

void ScreenBatch::flush(glm::ivec2 screen, RenderStats& stats) {
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes GL_ONE as its source factor, so the target's alpha is not scaled by source alpha
    // twice.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("uScreen", glm::vec2(screen));
    program_.set("uTexture", 0);
    glBindVertexArray(vao_);
    buffer_.fill(vertices_.data(), vertices_.size() * sizeof(Vertex));
    glActiveTexture(GL_TEXTURE0);
    for (const Run& r : runs_) {
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, GLint(r.first), GLsizei(r.count));
        stats.count(r.count / 3);
    }
    glBindVertexArray(0);
    vertices_.clear();
    runs_.clear();
}

} // namespace lv
