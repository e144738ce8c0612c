#pragma once
// A mesh on the GPU. Vertex attributes 0-2 are position, normal and uv; 3-8 are per-instance
// (model matrix in 3-6, colour in 7, emissive in 8) read from a shared instance buffer of
// MeshInstance records, so any number of copies draw in one call.
#include <epoxy/gl.h>

#include "platform/render/MeshData.h"
#include "platform/render/gl/RenderStats.h"

namespace lv {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Draws `count` instances whose records start at byteOffset in instanceBuffer.
    void draw(GLuint instanceBuffer, size_t byteOffset, size_t count, RenderStats& stats) const;
    const glm::vec4& colour() const { return colour_; }

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
    glm::vec4 colour_{1};
};

} // namespace lv
