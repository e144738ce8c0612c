/*
 * Checks the maths of placement: Euler angles to quaternions and back, world and local values
 * along a parent chain, and what reparenting keeps. The numbers are small enough to follow by
 * hand, mostly yaws of 90 degrees, which swap axes. Angles are in degrees, as x pitch, y yaw and z
 * roll. A last test covers the bounds and repeatability of Random.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Euler.h"
#include "support/CaseNames.h"

using namespace lv;

namespace {
// Compares axis by axis, so a failure names the component that is off.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward; // where +Z ends up
};

class EulerConversion : public ::testing::TestWithParam<EulerCase> {};

// Left-handed, Y up: yaw 90 turns forward to +X; pitch 90 looks down; roll leaves forward alone.
TEST_P(EulerConversion, RotatesForwardAndRoundTrips) {
    const auto& c = GetParam();
    const glm::quat q = quatFromEuler(c.euler);
    expectNear(q * glm::vec3(0, 0, 1), c.forward);
    // Compares rotations instead of angles: at pitch 90 several angle triples describe the same
    // turn. q and -q are also the same rotation, hence the absolute value of the dot product.
    const glm::quat back = quatFromEuler(eulerFromQuat(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
}

// The mixed case by hand: forward is (cos 30 · sin 45, -sin 30, cos 30 · cos 45) = (0.6124, -0.5,
// 0.6124), and the roll of 60 has no part in it.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerConversion,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}}, EulerCase{{0, 90, 0}, {1, 0, 0}},
                      EulerCase{{0, -90, 0}, {-1, 0, 0}}, EulerCase{{90, 0, 0}, {0, -1, 0}},
                      EulerCase{{-90, 0, 0}, {0, 1, 0}}, EulerCase{{0, 0, 90}, {0, 0, 1}},
                      EulerCase{{30, 45, 60}, {0.6124f, -0.5f, 0.6124f}}, EulerCase{{0, 180, 0}, {0, 0, -1}}),
    lv::test::caseNames([](const EulerCase& c) {
        // Test names may hold only letters, digits and underscores, so a sign is written out: {0,
        // -90, 0} becomes 0_Minus90_0.
        std::string n;
        for (float a : {c.euler.x, c.euler.y, c.euler.z})
            n +=
                (n.empty() ? "" : "_") + std::string(a < 0 ? "Minus" : "") + std::to_string(int(std::abs(a)));
        return n;
    }));

TEST(Euler, ReadsBackInZeroTo360AndAppliesRollThenPitchThenYaw) {
    const glm::vec3 e = eulerFromQuat(quatFromEuler({-30, -45, -60}));
    expectNear(e, {330, 315, 300}, 1e-3f);
    // Roll 90 then yaw 90: right (+X) goes to up (+Y) by the roll, and yaw leaves up alone.
    expectNear(quatFromEuler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    // Adding 360 to so small a negative float rounds to exactly 360, which lies outside the range;
    // the result has to be 0.
    EXPECT_EQ(wrapDegrees(-1e-7f), 0.0f);
}

TEST(Transform, WorldAndLocalPlacementFollowTheParent) {
    Engine e;
    SceneObject* parent = e.createObject("Parent");
    SceneObject* child = e.createObject("Child", parent);
    parent->setPosition({10, 0, 0});
    parent->setEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    child->setLocalPosition({0, 0, 1});
    // Scale, then rotate, then move: (0, 0, 1) becomes (0, 0, 2), the yaw turns it to (2, 0, 0),
    // and the parent's position makes it (12, 0, 0).
    expectNear(child->position(), {12, 0, 0});
    expectNear(child->forward(), {1, 0, 0});
    child->setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves it alone and the scale of 2 halves
    // it.
    expectNear(child->localPosition(), {0, 2, 0});
    expectNear(child->inverseTransformPoint(child->transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    Engine e;
    SceneObject* a = e.createObject("A");
    SceneObject* b = e.createObject("B");
    b->setPosition({5, 0, 0});
    b->setEulerAngles({0, 90, 0});
    SceneObject* item = e.createObject("Item");
    item->setPosition({1, 1, 1});
    item->setParent(b, true);
    expectNear(item->position(), {1, 1, 1});
    // The offset from b is (-4, 1, 1). With yaw 90, b's +Z lies along world +X and its +X along
    // world -Z, so the local values are x = -1, y = 1, z = -4.
    expectNear(item->localPosition(), {-1, 1, -4}); // b's frame: +X of the world is b's -Z... checked below
    expectNear(b->transformPoint(item->localPosition()), {1, 1, 1});
    item->setParent(a, false);
    expectNear(item->localPosition(), {-1, 1, -4});
    // A sits unturned at the origin, so the kept local values are now the world position too.
    expectNear(item->position(), {-1, 1, -4});
    item->setParent(nullptr, true);
    EXPECT_EQ(item->parent(), nullptr);
    expectNear(item->position(), {-1, 1, -4});
    // A detached object goes to the end of the root list, behind A and B.
    EXPECT_EQ(item->siblingIndex(), 2);
}

TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
    Engine e;
    SceneObject* a = e.createObject("A");
    SceneObject* b = e.createObject("B", a);
    // Allowing this would make a cycle with no root, and walks up the parents would not end.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST(Random, RangesStayInBoundsAndRepeatWithTheSeed) {
    Random r(42), again(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(3, 7);
        EXPECT_GE(v, 3);
        // The integer range leaves out its upper bound, while the float range below may return it.
        EXPECT_LT(v, 7);
        sawMin |= v == 3;
        const float f = r.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        // The second generator has to make the same draws in the same order, or the two would be
        // at different points when next() is compared.
        again.range(3, 7);
        again.range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(r.next(), again.next());
    // With both bounds equal no value is below the upper one, so the minimum is the defined
    // answer.
    EXPECT_EQ(Random(1).range(5, 5), 5) << "an empty range gives its minimum";
}
