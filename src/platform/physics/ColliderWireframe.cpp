/*
 * Turns a collider shape into coloured line segments, appended to the caller's list without
 * clearing it. The columns of the rotation matrix serve as the object's axes in the world: boxes
 * join their corners along them, while spheres and capsules draw arcs in the planes they span. No
 * scale is applied here, so the shape must already be in world units.
 */
#include "platform/physics/ColliderWireframe.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <numbers>

namespace lv {

namespace {
constexpr int kCircleSegments = 24;

// Part of a circle around centre in the plane of the unit vectors u and v, from angle a to b.
void arc(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius, float a, float b,
         const glm::vec4& colour, std::vector<DebugLine>& out) {
    // The segment count follows the angle: a full circle gets 24, a half circle 12, and a very
    // short arc still gets 2.
    const int segments =
        std::max(2, int(std::ceil(kCircleSegments * (b - a) / (2 * std::numbers::pi_v<float>))));
    auto at = [&](float t) { return centre + (u * std::cos(t) + v * std::sin(t)) * radius; };
    glm::vec3 prev = at(a);
    for (int i = 1; i <= segments; ++i) {
        const glm::vec3 next = at(a + (b - a) * float(i) / float(segments));
        out.push_back({prev, next, colour});
        prev = next;
    }
}

void circle(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius,
            const glm::vec4& colour, std::vector<DebugLine>& out) {
    arc(centre, u, v, radius, 0, 2 * std::numbers::pi_v<float>, colour, out);
}
} // namespace

void appendWireframe(const ColliderShape& s, const glm::vec3& position, const glm::quat& rotation,
                     const glm::vec4& colour, std::vector<DebugLine>& out) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    const glm::vec3 centre = position + rotation * s.center;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        const glm::vec3 half = s.size * 0.5f;
        // Bits 0, 1 and 2 of i pick the positive side on x, y and z, so corner 5 is +x, -y, +z.
        // Drawing an edge only from the corner whose bit is clear gives each of the 12 edges once.
        auto corner = [&](int i) {
            return centre + r[0] * (i & 1 ? half.x : -half.x) + r[1] * (i & 2 ? half.y : -half.y) +
                   r[2] * (i & 4 ? half.z : -half.z);
        };
        // Every edge joins two corners that differ in one axis.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(i & bit)) out.push_back({corner(i), corner(i | bit), colour});
        break;
    }
    case ColliderShape::Kind::Sphere:
        circle(centre, r[0], r[1], s.radius, colour, out);
        circle(centre, r[1], r[2], s.radius, colour, out);
        circle(centre, r[2], r[0], s.radius, colour, out);
        break;
    case ColliderShape::Kind::Capsule: {
        // The axis value is used as a column index, with the other two wrapping round: for Y, a is
        // column 1, u column 2 and v column 0.
        const int along = int(s.axis);
        const glm::vec3 a = r[along];
        const glm::vec3 u = r[(along + 1) % 3];
        const glm::vec3 v = r[(along + 2) % 3];
        // This is 0 when the height is no more than two radii; both ends then coincide and the
        // side lines shrink to points.
        const float half = s.capsuleHalfSegment();
        const glm::vec3 top = centre + a * half;
        const glm::vec3 bottom = centre - a * half;
        const float pi = std::numbers::pi_v<float>;
        circle(top, u, v, s.radius, colour, out);
        circle(bottom, u, v, s.radius, colour, out);
        for (const glm::vec3& side : {u, -u, v, -v})
            out.push_back({top + side * s.radius, bottom + side * s.radius, colour});
        // The caps: half circles over each end, in two planes through the axis.
        arc(top, u, a, s.radius, 0, pi, colour, out);
        arc(top, v, a, s.radius, 0, pi, colour, out);
        // From 0 to pi an arc runs from u over its second vector to -u, so the bottom caps need -a
        // to bulge away from the middle.
        arc(bottom, u, -a, s.radius, 0, pi, colour, out);
        arc(bottom, v, -a, s.radius, 0, pi, colour, out);
        break;
    }
    }
}

} // namespace lv
