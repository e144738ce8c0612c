#pragma once
// An axis-aligned box in world space, kept as centre and half size (extents). Puzzles use it to
// ask whether a piece sits over a slot or inside an area.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace lv {

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};

    static Bounds fromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    // Points on the surface count as inside.
    bool contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 reach = extents + o.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
};

} // namespace lv
