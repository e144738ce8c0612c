/*
 * Solves ray entry exactly for each shape kind, in the shape's own frame. rayEnter picks the
 * solver; the capsule reuses the sphere solver for its two ends and adds its side. Distances come
 * out right only for a unit direction, and a start inside the shape, or an entry beyond
 * maxDistance, gives no result.
 */
#include "platform/physics/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace lv {

namespace {
// Cuts the ray by the three pairs of faces: it is inside the box from the last entry (near) to the
// first exit (far). With half (1,1,1), origin (-3,0,0) and direction (1,0,0), x gives 2 and 4, y
// and z are parallel and within, so it enters at 2 with normal (-1,0,0).
std::optional<RayEntry> enterBox(const glm::vec3& half, const glm::vec3& o, const glm::vec3& d,
                                 float maxDistance) {
    float near = -INFINITY, far = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return std::nullopt; // parallel and outside this slab
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
    }
    // near > far means the ray left one slab before entering another; near < 0 means it starts
    // inside or the box lies behind.
    if (axis < 0 || near > far || near < 0 || near > maxDistance) return std::nullopt;
    RayEntry e{near, glm::vec3(0)};
    e.normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return e;
}

// Solves t² + 2bt + c = 0, which has no leading factor because d is unit length. With radius 1 at
// the origin, o (0,0,-3) and d (0,0,1), b is -3, c is 8 and disc is 1, so t is 2.
std::optional<RayEntry> enterSphere(const glm::vec3& centre, float r, const glm::vec3& o, const glm::vec3& d,
                                    float maxDistance) {
    const glm::vec3 m = o - centre;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - r * r;
    if (c <= 0) return std::nullopt; // starts inside
    const float disc = b * b - c;
    // From outside, b > 0 means heading away from the centre and a negative disc means passing
    // wide. What remains has both roots ahead, and the smaller is the entry.
    if (b > 0 || disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return RayEntry{t, glm::normalize(m + d * t)};
}

std::optional<RayEntry> enterCapsule(const ColliderShape& s, const glm::vec3& o, const glm::vec3& d,
                                     float maxDistance) {
    const glm::vec3 a = axisVector(s.axis);
    const float h = s.capsuleHalfSegment();
    const float r = s.radius;
    // Inside when the origin is within the radius of the core segment.
    const float along = std::clamp(glm::dot(o, a), -h, h);
    const glm::vec3 fromCore = o - a * along;
    if (glm::dot(fromCore, fromCore) <= r * r) return std::nullopt;
    // The capsule is the union of its side and two end spheres; the ray enters it where it first
    // enters any of them.
    std::optional<RayEntry> best;
    auto keep = [&](std::optional<RayEntry> e) {
        if (e && (!best || e->distance < best->distance)) best = e;
    };
    keep(enterSphere(a * h, r, o, d, maxDistance));
    keep(enterSphere(-a * h, r, o, d, maxDistance));
    const glm::vec3 oAcross = o - a * glm::dot(o, a);
    // Removing the part along the axis turns the side into a circle. dAcross is not normalised, so
    // t is still a distance along the full ray.
    const glm::vec3 dAcross = d - a * glm::dot(d, a);
    const float A = glm::dot(dAcross, dAcross);
    // A ray along the axis cannot enter through the side, only through an end sphere.
    if (A > 1e-12f) {
        const float B = glm::dot(oAcross, dAcross);
        const float C = glm::dot(oAcross, oAcross) - r * r;
        const float disc = B * B - A * C;
        // C <= 0 means the origin is within the endless cylinder but past an end, so the spheres
        // alone decide.
        if (disc >= 0 && C > 0) {
            const float t = (-B - std::sqrt(disc)) / A;
            // Hits past the core segment lie on the endless cylinder, not on the capsule. With
            // radius 1 about y, o (-4,0,0) and d (0.6,0.8,0), t is 5 at height 4, which counts
            // only if h is at least 4.
            if (t >= 0 && t <= maxDistance && std::abs(glm::dot(o + d * t, a)) <= h)
                keep(RayEntry{t, glm::normalize(oAcross + dAcross * t)});
        }
    }
    return best;
}
} // namespace

std::optional<RayEntry> rayEnter(const ColliderShape& s, const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance) {
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        return enterSphere(glm::vec3(0), s.radius, origin, direction, maxDistance);
    case ColliderShape::Kind::Capsule:
        return enterCapsule(s, origin, direction, maxDistance);
    case ColliderShape::Kind::Box:
        break;
    }
    // size holds full edge lengths, while enterBox wants half of them.
    return enterBox(s.size * 0.5f, origin, direction, maxDistance);
}

} // namespace lv
