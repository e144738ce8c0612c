#pragma once
// Triangle meshes as the renderer uploads them. Winding: for every triangle (a, b, c),
// cross(b - a, c - a) points out of the surface, along the vertex normals.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace lv {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // three per triangle
    // Multiplies the material's base colour (a glTF material's own colour; white for primitives).
    glm::vec4 colour{1};

    size_t triangleCount() const { return indices.size() / 3; }
};

struct MeshBounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

MeshBounds boundsOf(const std::vector<MeshData>& parts);

} // namespace lv
