/*
 * Uploads a mesh once into static buffers and draws many copies of it by instancing. The
 * constructor stores the per-vertex layout in the vertex array, while draw() points the
 * per-instance attributes at the caller's buffer on each call.
 */
#include "platform/render/gl/GlMesh.h"

#include <cstddef>

#include "platform/render/DrawList.h"

namespace lv {

GlMesh::GlMesh(const MeshData& data) : indexCount_(GLsizei(data.indices.size())), colour_(data.colour) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    // The vertex array remembers this binding, so it must be made while vao_ is bound; for
    // GL_ARRAY_BUFFER only the pointer calls are remembered.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // These advance once per instance, not per vertex. They have no pointers until draw() sets
    // them.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw(GLuint instanceBuffer, size_t byteOffset, size_t count, RenderStats& stats) const {
    if (count == 0 || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = sizeof(MeshInstance);
    // A mat4 takes four locations, one per column: column 2 goes to location 5, 2 * 16 = 32 bytes
    // into model.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, stride,
            (void*)(byteOffset + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          (void*)(byteOffset + offsetof(MeshInstance, colour)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          (void*)(byteOffset + offsetof(MeshInstance, emissive)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    // 36 indices drawn 10 times are passed on as 12 triangles and 10 copies.
    stats.count(size_t(indexCount_) / 3, count);
}

} // namespace lv
