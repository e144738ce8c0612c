/*
 * Builds the vertices and triangles of the built-in shapes. Flat faces come from addFace(), while
 * the sphere, the capsule and the cylinder's wall are profiles swept around Y by addRevolved().
 * Winding is not worked out by hand for each shape: a triangle's or quad's cross product is
 * compared with the outward direction and the corner order is swapped if they disagree. Helpers
 * append to the mesh they are given, so indices are offset by the vertex count at entry.
 */
#include "platform/render/PrimitiveMesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace lv {

namespace {

// Divisions around the Y axis and from pole to pole of a sphere.
struct Tessellation {
    // Keep rings even: sphere() and capsule() give each half rings / 2.
    int segments, rings;
};
Tessellation tessellation(MeshDetail detail) {
    return detail == MeshDetail::Full ? Tessellation{24, 12} : Tessellation{12, 6};
}

// Adds two triangles for the quad a-b-c-d, turned so that they face along `outward`.
void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward) {
    const glm::vec3& pa = m.vertices[a].position;
    const glm::vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    // Swapping b and d reverses the winding but keeps the diagonal a-c. The Plane shows it: from
    // (-5, 0, -5) to (5, 0, -5) and (5, 0, 5) the cross product points down, against its +Y
    // normal, so corners 0-1-2-3 are emitted as 0-3-2 and 0-2-1.
    if (glm::dot(n, outward) < 0) std::swap(b, d);
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// u and v must be unit vectors in the face's plane, and half gives the extent along each. Their
// handedness does not matter, since addQuad() settles the winding.
void addFace(MeshData& m, glm::vec3 normal, glm::vec3 u, glm::vec3 v, glm::vec3 centre, glm::vec2 half) {
    const auto base = uint32_t(m.vertices.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners)
        m.vertices.push_back({centre + u * (c.x * half.x) + v * (c.y * half.y), normal, c * 0.5f + 0.5f});
    addQuad(m, base, base + 1, base + 2, base + 3, normal);
}

MeshData box() {
    MeshData m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (float s : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[i] * s;
            // Each face has its own four vertices, 24 in all, so that normals stay flat across the
            // cube's edges.
            addFace(m, n, axes[(i + 1) % 3], axes[(i + 2) % 3], n * 0.5f, {0.5f, 0.5f});
        }
    return m;
}

// A surface of revolution around Y: rings of (radius, y, normal in the XY half-plane) profile points.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal; // (outward, up)
    float v;
};

void addRevolved(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = uint32_t(m.vertices.size());
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * float(s) / segments;
            const glm::vec3 dir(std::sin(a), 0, std::cos(a));
            m.vertices.push_back({dir * p.radius + glm::vec3(0, p.y, 0),
                                  glm::normalize(dir * p.normal.x + glm::vec3(0, p.normal.y, 0)),
                                  {float(s) / segments, p.v}});
        }
    const uint32_t row = segments + 1;
    for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
        // Two equal neighbouring points would give a band with no area.
        if (profile[r].y == profile[r + 1].y && profile[r].radius == profile[r + 1].radius) continue;
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            // a and b lie on the lower-numbered row, d and c next to them on the following one.
            // With 24 segments a row holds 25 vertices, so d is a + 25.
            const uint32_t a = base + r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            // Outward is the mean normal of the quad's corners; degenerate corners at poles are fine.
            const glm::vec3 out =
                m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
            const glm::vec3& pa = m.vertices[a].position;
            // Tested with a tolerance because the cosine of a rounded right angle is tiny but not
            // exactly 0. A quad test would fail here: with a and b together its cross product
            // carries no direction.
            if (glm::length(m.vertices[b].position - pa) < 1e-6f) {
                // Pole: a and b coincide, so only the triangle a-c-d has area.
                const glm::vec3 n = glm::cross(m.vertices[c].position - pa, m.vertices[d].position - pa);
                if (glm::dot(n, out) >= 0)
                    m.indices.insert(m.indices.end(), {a, c, d});
                else
                    m.indices.insert(m.indices.end(), {a, d, c});
            } else if (glm::length(m.vertices[c].position - m.vertices[d].position) < 1e-6f) {
                const glm::vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
                if (glm::dot(n, out) >= 0)
                    m.indices.insert(m.indices.end(), {a, b, c});
                else
                    m.indices.insert(m.indices.end(), {a, c, b});
            } else {
                addQuad(m, a, b, c, d, out);
            }
        }
    }
}

// Rings of a hemisphere of radius r whose centre sits at height y0; upper is the +Y half.
void hemisphere(std::vector<ProfilePoint>& out, float r, float y0, bool upper, float v0, float v1,
                int rings) {
    // Both halves run from low to high y, so a lower and an upper one can be put into one profile.
    // With rings 6, step 3 of the lower half is at -45 degrees: radius 0.707r and height y0 -
    // 0.707r.
    for (int i = 0; i <= rings; ++i) {
        const float t = float(i) / rings;
        // From the equator to the pole for the upper half, from the pole to the equator otherwise.
        const float angle = upper ? t * glm::half_pi<float>() : -glm::half_pi<float>() * (1 - t);
        out.push_back({r * std::cos(angle),
                       y0 + r * std::sin(angle),
                       {std::cos(angle), std::sin(angle)},
                       v0 + (v1 - v0) * t});
    }
}

MeshData sphere(Tessellation t) {
    std::vector<ProfilePoint> p;
    hemisphere(p, 0.5f, 0, false, 0, 0.5f, t.rings / 2);
    p.pop_back(); // the equator appears in both halves
    hemisphere(p, 0.5f, 0, true, 0.5f, 1, t.rings / 2);
    MeshData m;
    addRevolved(m, p, t.segments);
    return m;
}

MeshData capsule(Tessellation t) {
    std::vector<ProfilePoint> p;
    hemisphere(p, 0.5f, -0.5f, false, 0, 0.25f, t.rings / 2);
    // Unlike in sphere(), both equators stay: they sit at y -0.5 and 0.5, and the band between
    // them forms the straight wall, with v from 0.25 to 0.75.
    hemisphere(p, 0.5f, 0.5f, true, 0.75f, 1, t.rings / 2);
    MeshData m;
    addRevolved(m, p, t.segments);
    return m;
}

MeshData cylinder(Tessellation t) {
    MeshData m;
    addRevolved(m, {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}}, t.segments);
    // The caps get their own rim vertices, since the wall's normals point outward and sharing them
    // would round off the shading at the edge.
    for (float s : {1.0f, -1.0f}) {
        const glm::vec3 n(0, s, 0);
        const auto centre = uint32_t(m.vertices.size());
        // n serves as the position too, because the half-height is 1.
        m.vertices.push_back({n, n, {0.5f, 0.5f}});
        for (int i = 0; i <= t.segments; ++i) {
            const float a = glm::two_pi<float>() * float(i) / t.segments;
            m.vertices.push_back({{0.5f * std::sin(a), s, 0.5f * std::cos(a)},
                                  n,
                                  {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
        }
        for (uint32_t i = 0; i < uint32_t(t.segments); ++i) {
            uint32_t b = centre + 1 + i, c = b + 1;
            const glm::vec3 f = glm::cross(m.vertices[b].position - n, m.vertices[c].position - n);
            if (glm::dot(f, n) < 0) std::swap(b, c);
            m.indices.insert(m.indices.end(), {centre, b, c});
        }
    }
    return m;
}

} // namespace

MeshData makePrimitiveMesh(PrimitiveShape shape, MeshDetail detail) {
    const Tessellation t = tessellation(detail);
    switch (shape) {
    case PrimitiveShape::Box:
        return box();
    case PrimitiveShape::Sphere:
        return sphere(t);
    case PrimitiveShape::Capsule:
        return capsule(t);
    case PrimitiveShape::Cylinder:
        return cylinder(t);
    case PrimitiveShape::Plane: {
        MeshData m;
        addFace(m, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {5, 5});
        return m;
    }
    case PrimitiveShape::Quad: {
        MeshData m;
        addFace(m, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0.5f, 0.5f});
        return m;
    }
    }
    // Reached only for a value outside the enum; it still yields a usable mesh.
    return box();
}

} // namespace lv
