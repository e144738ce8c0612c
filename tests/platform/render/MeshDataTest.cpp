/*
 * Checks the built-in shapes' geometry: winding, normals, size and triangle count. One
 * parameterised test runs the six shapes at both detail levels, and two plain tests cover the
 * saving of low detail and the way a quad faces.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/PrimitiveMesh.h"

namespace lv {
namespace {

struct ShapeCase {
    PrimitiveShape shape;
    const char* name;
    glm::vec3 min, max;
};

class PrimitiveShapes : public ::testing::TestWithParam<std::tuple<ShapeCase, MeshDetail>> {};

TEST_P(PrimitiveShapes, TrianglesFaceAlongTheirNormalsAndFillTheDocumentedSize) {
    const ShapeCase& c = std::get<0>(GetParam());
    const MeshData m = makePrimitiveMesh(c.shape, std::get<1>(GetParam()));
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        ASSERT_LT(m.indices[i + 2], m.vertices.size());
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &d = m.vertices[m.indices[i + 2]];
        // The cross product follows the order of the corners, so it must point to the same side as
        // the corner normals. Its length is twice the triangle's area, which makes zero a
        // collapsed triangle, an easy slip at the pole of a sphere.
        const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(glm::length(face), 0) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0)
            << "triangle " << i / 3 << " is inside out";
    }
    for (const Vertex& v : m.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    // Both detail levels are held to the same box, so a coarser shape must still touch its full
    // extents and not shrink inwards.
    const MeshBounds b = boundsOf({m});
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.min[k], c.min[k], 1e-4f);
        EXPECT_NEAR(b.max[k], c.max[k], 1e-4f);
    }
}

const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, "Box", glm::vec3(-0.5f), glm::vec3(0.5f)},
    {PrimitiveShape::Sphere, "Sphere", glm::vec3(-0.5f), glm::vec3(0.5f)},
    {PrimitiveShape::Capsule, "Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {PrimitiveShape::Cylinder, "Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {PrimitiveShape::Plane, "Plane", {-5, 0, -5}, {5, 0, 5}},
    {PrimitiveShape::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
};

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(MeshDetail::Full, MeshDetail::Low)),
                         [](const auto& info) {
                             // Gives names such as BoxFull and BoxLow; googletest needs them
                             // unique and free of spaces.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == MeshDetail::Full ? "Full" : "Low");
                         });

TEST(PrimitiveShapes, LowDetailHasAtMostHalfTheTriangles) {
    // Just the round shapes have triangles to save. Doubling the low count avoids the rounding
    // that halving an odd full count would bring.
    for (PrimitiveShape s : {PrimitiveShape::Sphere, PrimitiveShape::Capsule, PrimitiveShape::Cylinder})
        EXPECT_LE(makePrimitiveMesh(s, MeshDetail::Low).triangleCount() * 2,
                  makePrimitiveMesh(s, MeshDetail::Full).triangleCount());
}

TEST(PrimitiveShapes, QuadFacesACameraLookingAlongForward) {
    // A camera looking along +Z sees faces whose normal points back at it, along -Z.
    EXPECT_EQ(makePrimitiveMesh(PrimitiveShape::Quad).vertices[0].normal, glm::vec3(0, 0, -1));
}

} // namespace
} // namespace lv
