/*
 * Checks that a collider's bounds, the world's raycast, Bullet's own ray test and the debug lines
 * all describe the same shape. Each ShapeCase puts one collider on a rotated, scaled object, and
 * the test compares its bounds with the expected ones, then sends rays through the centre from
 * both sides of each axis. The debug view test counts outline lines and follows a ray from its
 * cast to the end of its frame.
 */
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"
#include "platform/physics/WorldState.h"

namespace lv::test {
namespace {

// A collider on a rotated, scaled object; its world bounds worked out by hand.
struct ShapeCase {
    const char* name;
    // Adds the one collider of the case and sets its dimensions; the test places, turns and scales
    // the object beforehand.
    std::function<void(SceneObject*)> make;
    glm::vec3 euler;
    glm::vec3 scale;
    glm::vec3 expectedCentre; // the object sits at (1, 2, 3)
    glm::vec3 expectedExtents;
};

class ColliderGeometry : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderGeometry, BoundsMatchTheSimulatedShape) {
    const ShapeCase& c = GetParam();
    SceneObject* o = engine.createObject("Shape");
    o->setPosition({1, 2, 3});
    o->setEulerAngles(c.euler);
    o->setLocalScale(c.scale);
    // No step runs between this and the checks, so bounds and rays must take up the transform, and
    // the dimensions set after the collider was added, without one.
    c.make(o);
    const Bounds b = o->getComponent<Collider>()->bounds();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center[i], c.expectedCentre[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(b.extents[i], c.expectedExtents[i], 1e-4f) << "axis " << i;
    }
    // Rays from outside towards the centre meet the shape on the faces of its bounds.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // The ray starts 20 units out on the given side and points back to the centre. For the
            // top of TurnedStretchedBox it starts at y = 3 + 20 = 23 and must hit at 3 + 1 = 4.
            // This holds because the cases turn by quarter turns only: at 30 degrees a box's
            // corners would set the bounds, and a ray through its centre would meet a face inside
            // them.
            glm::vec3 dir(0);
            dir[axis] = -side;
            const glm::vec3 from = b.center - dir * 20.0f;
            auto hit = world->raycast(from, dir, 40);
            ASSERT_TRUE(hit) << "axis " << axis << " side " << side;
            EXPECT_NEAR(hit->point[axis], b.center[axis] + side * b.extents[axis], 1e-4f)
                << "axis " << axis << " side " << side;
            // Bullet's own ray test against the shape it simulates agrees, to its precision.
            const btVector3 bfrom = detail::toBt(from), bto = detail::toBt(from + dir * 40.0f);
            btCollisionWorld::ClosestRayResultCallback bullet(bfrom, bto);
            world->state().bullet().rayTest(bfrom, bto, bullet);
            ASSERT_TRUE(bullet.hasHit());
            EXPECT_NEAR(bullet.m_hitPointWorld[axis], hit->point[axis], 5e-3f)
                << "axis " << axis << " side " << side;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderGeometry,
                         ::testing::Values(ShapeCase{"TurnedStretchedBox",
                                                     [](SceneObject* o) {
                                                         auto* box = o->addComponent<BoxCollider>();
                                                         // Half the size times the scale is (1, 1, 2), and
                                                         // the quarter turn about y swaps x and z, giving (2,
                                                         // 1, 1).
                                                         box->size = {2, 1, 4};
                                                         // The offset is scaled too: 0.5 * 2 lifts the centre
                                                         // from 2 to 3, and a turn about y leaves it there.
                                                         box->center = {0, 0.5f, 0};
                                                     },
                                                     {0, 90, 0},
                                                     {1, 2, 1},
                                                     {1, 3, 3},
                                                     {2, 1, 1}},
                                           ShapeCase{"SquashedSphere",
                                                     [](SceneObject* o) {
                                                         // A sphere stays a sphere under uneven scale and
                                                         // takes the largest factor: 0.5 * 3 = 1.5 on each
                                                         // axis.
                                                         o->addComponent<SphereCollider>()->radius = 0.5f;
                                                     },
                                                     {0, 0, 0},
                                                     {1, 3, 2},
                                                     {1, 2, 3},
                                                     {1.5f, 1.5f, 1.5f}},
                                           ShapeCase{"CapsuleAlongXStoodUp",
                                                     [](SceneObject* o) {
                                                         auto* capsule = o->addComponent<CapsuleCollider>();
                                                         // The turn of 90 degrees about z stands the x axis
                                                         // up along y, so the long extent ends up there.
                                                         capsule->axis = CapsuleAxis::X;
                                                         capsule->radius = 0.5f;
                                                         // The height includes the round caps: the extent is
                                                         // 3 / 2 = 1.5, with no radius added.
                                                         capsule->height = 3;
                                                     },
                                                     {0, 0, 90},
                                                     {1, 1, 1},
                                                     {1, 2, 3},
                                                     {0.5f, 1.5f, 0.5f}},
                                           ShapeCase{"ScaledCapsule",
                                                     [](SceneObject* o) {
                                                         // The axis is left at its default, which the
                                                         // expected extents show to be y. Height follows the
                                                         // scale along it, 1 * 3 / 2 = 1.5, and the radius
                                                         // takes the larger of the two others, 0.25 * 2 =
                                                         // 0.5.
                                                         auto* capsule = o->addComponent<CapsuleCollider>();
                                                         capsule->radius = 0.25f;
                                                         capsule->height = 1;
                                                     },
                                                     {0, 0, 0},
                                                     {2, 3, 1},
                                                     {1, 2, 3},
                                                     {0.5f, 1.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

using DebugView = PhysicsTest;

TEST_F(DebugView, OutlinesEveryColliderAndRecordsRaysOnlyWhileOn) {
    SceneObject* crate = box("Crate", {0, 0, 0}, {1, 2, 3});
    crate->setEulerAngles({0, 30, 0});
    ball("Ball", {5, 0, 0}, 0.5f);
    steps(1);
    // Cast with the view off, so it must leave no line. A line from it would count into
    // shapesOnly, and the last check, made after the rays are dropped, would fail.
    world->raycast({0, 5, 0}, {0, -1, 0});
    auto lines = world->debugLines();
    const Bounds b = crate->getComponent<Collider>()->bounds();
    size_t onCrate = 0;
    for (const DebugLine& l : lines) {
        // Both ends must lie in the crate's bounds. Turned by 30 degrees, these reach 0.43 + 0.75
        // = 1.18 along x, far from the ball, which starts at 4.5, so no sphere line is counted.
        if (b.contains(l.from) && b.contains(l.to)) ++onCrate;
        if (glm::distance(l.from, glm::vec3(5, 0, 0)) < 1) {
            EXPECT_NEAR(glm::distance(l.from, glm::vec3(5, 0, 0)), 0.5f, 1e-4f)
                << "sphere outlines lie on it";
        }
    }
    EXPECT_EQ(onCrate, 12u) << "a box is twelve edges";
    const size_t shapesOnly = lines.size();

    world->setDebugView(true);
    auto hit = world->raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    lines = world->debugLines();
    ASSERT_GT(lines.size(), shapesOnly);
    // Rays are listed after the shapes, so the search starts behind the outlines. The start point
    // can be compared exactly because it is kept as it was given.
    const auto ray = std::find_if(lines.begin() + long(shapesOnly), lines.end(),
                                  [](const DebugLine& l) { return l.from == glm::vec3(0, 5, 0); });
    ASSERT_NE(ray, lines.end());
    // A ray that hits is drawn only as far as the hit, here the crate's top at y = 1.
    EXPECT_NEAR(glm::distance(ray->to, hit->point), 0.0f, 1e-5f);
    // Neither object has a body, so the outlines stay as they were and only the ray can change the
    // count.
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(world->debugLines().size(), shapesOnly) << "rays belong to the frame they were cast in";
}

} // namespace
} // namespace lv::test
