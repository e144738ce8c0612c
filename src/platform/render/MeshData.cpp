/*
 * Finds the axis-aligned box around the vertices of all given parts; with no vertices it stays a
 * zero box at the origin.
 */
#include "platform/render/MeshData.h"

#include <glm/common.hpp>

namespace lv {

MeshBounds boundsOf(const std::vector<MeshData>& parts) {
    MeshBounds b;
    bool first = true;
    for (const MeshData& m : parts)
        for (const Vertex& v : m.vertices) {
            b.min = first ? v.position : glm::min(b.min, v.position);
            b.max = first ? v.position : glm::max(b.max, v.position);
            first = false;
        }
    return b;
}

} // namespace lv
