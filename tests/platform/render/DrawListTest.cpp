/*
 * Builds small scenes and checks how DrawList sorts them into opaque batches, shadow casters, a
 * far-to-near list of see-through items, and particle quads. The list holds what the scene looked
 * like when build was called, so objects are set up first and build is called again after a
 * change. Culling, level of detail and the shadow switch are read back through the list's
 * counters, batch keys and environment.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace lv {
namespace {

constexpr glm::vec2 kDrawScreen{640, 360};

struct Scene : ::testing::Test {
    Engine engine;
    Camera* camera = engine.createObject("Camera")->addComponent<Camera>();

    // An alpha below 1 moves the mesh from the opaque batches to the transparent list.
    MeshRenderer* mesh(const char* name, glm::vec3 at, float alpha = 1,
                       PrimitiveShape shape = PrimitiveShape::Box) {
        SceneObject* o = engine.createObject(name);
        o->setPosition(at);
        auto* m = o->addComponent<MeshRenderer>();
        m->shape = shape;
        m->baseColour.a = alpha;
        return m;
    }
};

TEST_F(Scene, OpaqueMeshesShareOneBatchPerMesh) {
    mesh("A", {0, 0, 5});
    mesh("B", {1, 0, 5});
    mesh("C", {0, 0, 6}, 1, PrimitiveShape::Sphere);
    mesh("Off", {0, 0, 7})->object().setActive(false);
    mesh("Disabled", {0, 0, 7})->setEnabled(false);
    DrawList list;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    // Instances are summed over batches because the key also holds the detail level, so one shape
    // may be spread over several batches.
    size_t boxes = 0, spheres = 0;
    for (const MeshBatch& b : list.batches()) {
        if (b.key.shape == PrimitiveShape::Box) boxes += b.opaque.size();
        if (b.key.shape == PrimitiveShape::Sphere) spheres += b.opaque.size();
    }
    EXPECT_EQ(boxes, 2u);
    EXPECT_EQ(spheres, 1u);
    EXPECT_TRUE(list.transparent().empty());
}

TEST_F(Scene, SeeThroughThingsAreSortedFarthestFirst) {
    // With the camera at z = -10, depth is z + 10: Near is 5, Far is 30, the sprite 15, and Behind
    // is -20. Moving the camera keeps depth and world z from being mistaken for each other.
    camera->object().setPosition({0, 0, -10});
    mesh("Near", {0, 0, -5}, 0.5f);
    mesh("Far", {0, 0, 20}, 0.5f);
    SceneObject* sprite = engine.createObject("Prompt");
    sprite->setPosition({3, 0, 5});
    sprite->addComponent<SpriteRenderer>()->picture.name = "Hand";
    mesh("Behind", {0, 0, -30}, 0.5f); // behind the camera: left out

    DrawList list;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    std::vector<float> depths;
    for (const TransparentItem& t : list.transparent())
        depths.push_back(t.depth);
    // Farthest first, so that nearer items blend over the ones behind them. The sprite's 3 m to
    // the side does not count: its depth is 15, not the 15.3 m of straight distance.
    EXPECT_EQ(depths, (std::vector<float>{30, 15, 5}));
    EXPECT_EQ(list.culledCount(), 1u);
    EXPECT_EQ(list.transparent()[1].picture, "Hand");
}

TEST_F(Scene, ParticlesBecomeCameraFacingQuadsSizedByLife) {
    camera->object().setEulerAngles({0, 90, 0}); // looking along +X: the quads' right is -Z
    SceneObject* o = engine.createObject("Sparks");
    // The object stays off while the fields are set, so the burst that comes with switching it on
    // uses them. With a rate of 0 and no engine step, the three particles come from the burst
    // alone.
    o->setActive(false);
    auto* fx = o->addComponent<ParticleEffect>();
    fx->burstCount = 3;
    fx->rate = 0;
    fx->startSize = 2;
    o->setActive(true);

    DrawList list;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    ASSERT_EQ(list.transparent().size(), 1u);
    const TransparentItem& item = list.transparent()[0];
    EXPECT_TRUE(item.particles);
    ASSERT_EQ(item.count, 3u);
    // An item refers to a run of the shared quad array, count quads from index first. A size of 2
    // gives half extents of length 1.
    const Quad& q = list.quads()[item.first];
    EXPECT_NEAR(q.halfRight.z, -1, 1e-5f);
    EXPECT_NEAR(q.halfUp.y, 1, 1e-5f);
}

TEST_F(Scene, OutOfViewShapesStillCastAndSmallOnesUseTheLowDetail) {
    // At 60 degrees the view reaches 1.026 m sideways per metre ahead. Aside, at x = 50, is far
    // beyond the 5.1 m seen at z = 5. Wall has its centre at x = 40, beyond the 20.5 m seen at z =
    // 20, but its radius of 50 m reaches back into view.
    mesh("Near", {0, 0, 3}, 1, PrimitiveShape::Sphere);
    mesh("Far", {0, 0, 200}, 1, PrimitiveShape::Sphere);
    mesh("Aside", {50, 0, 5}, 1, PrimitiveShape::Sphere); // far outside the 60 degree view
    // A huge object whose centre is out of view but whose body reaches into it is kept.
    mesh("Wall", {40, 0, 20}, 1, PrimitiveShape::Sphere)->object().setLocalScale(glm::vec3(100));
    DrawList list;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    auto count = [&](MeshDetail detail, bool casters) {
        size_t n = 0;
        for (const MeshBatch& b : list.batches())
            if (b.key.detail == detail) n += casters ? b.casters.size() : b.opaque.size();
        return n;
    };
    EXPECT_EQ(list.culledCount(), 1u);
    EXPECT_EQ(count(MeshDetail::Full, false), 2u); // near and the wall
    EXPECT_EQ(count(MeshDetail::Low, false), 1u);  // far
    // Casters are gathered even though this scene has no light. They go under the low detail key,
    // so Near is drawn from one batch and casts from another.
    EXPECT_EQ(count(MeshDetail::Low, true), 4u);   // every caster, seen or not
    EXPECT_EQ(count(MeshDetail::Full, true), 0u);
}

TEST_F(Scene, ShadowsNeedALightAndACaster) {
    DrawList list;
    // Three builds of one list: no light and no caster, then a light alone, then both. Shadows may
    // come on just for the last.
    mesh("Box", {0, 0, 5})->castShadow = false;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    EXPECT_FALSE(list.environment().shadows);
    SceneObject* sun = engine.createObject("Sun");
    sun->setEulerAngles({90, 0, 0}); // forward points down
    sun->addComponent<DirectionalLight>()->intensity = 2;
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    EXPECT_FALSE(list.environment().shadows);
    // The light direction is the way the light travels, the sun's forward, and does not point
    // towards the sun.
    EXPECT_NEAR(list.environment().lightDirection.y, -1, 1e-5f);
    mesh("Caster", {0, 0, 6});
    ASSERT_TRUE(list.build(engine, kDrawScreen));
    EXPECT_TRUE(list.environment().shadows);
}

TEST(DrawListWithoutCamera, IsEmpty) {
    Engine engine;
    engine.createObject("Box")->addComponent<MeshRenderer>();
    DrawList list;
    EXPECT_FALSE(list.build(engine, kDrawScreen));
    EXPECT_EQ(list.camera(), nullptr);
}

} // namespace
} // namespace lv
