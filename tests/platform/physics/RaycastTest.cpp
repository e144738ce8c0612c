/*
 * Casts rays into a small world and checks which collider they report, at what distance and in
 * what order. The fixture places a solid floor and a trigger volume above it and runs one step;
 * the tests then change a layer, a position or the enabled state and cast again. Where only the
 * identity of the hit matters, hitName() reduces the result to an object name.
 */
#include "PhysicsFixture.h"

namespace lv::test {
namespace {

// A floor with a trigger volume above it, each on a layer of its own.
class Raycast : public PhysicsTest {
protected:
    // Built once the base class has its engine and world, before SetUp(). Centre and size put the
    // floor's top at y = 0 and the volume between y = 1 and y = 3; the distances expected below
    // follow from that.
    SceneObject* floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* volume = box("Volume", {0, 2, 0}, {2, 2, 2}, true);

    void SetUp() override {
        floor->setLayer(4);
        volume->setLayer(7);
        steps(1);
    }
    // A miss comes back as "nothing", so no object in these tests may carry that name.
    std::string hitName(const glm::vec3& from, const glm::vec3& dir, float length, uint32_t mask) {
        auto hit = world->raycast(from, dir, length, mask);
        return hit ? hit->collider->object().name() : "nothing";
    }
};

TEST_F(Raycast, DownwardRayMeetsTheTriggerFirstAndTheFloorWhenItsLayerIsMaskedOut) {
    auto hit = world->raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, volume->getComponent<Collider>());
    // From y = 10 down to the volume's top at y = 3.
    EXPECT_NEAR(hit->distance, 7.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    // Clearing bit 7 takes out just the volume's layer, so the ray runs the full 10 units to the
    // floor's top at y = 0.
    auto floorHit =
        world->raycast({0, 10, 0}, {0, -1, 0}, kUnlimitedDistance, kDefaultRaycastLayers & ~layerBit(7));
    ASSERT_TRUE(floorHit);
    EXPECT_EQ(floorHit->collider, floor->getComponent<Collider>());
    EXPECT_NEAR(floorHit->distance, 10.0f, 1e-3f);
}

TEST_F(Raycast, LayerMasks) {
    volume->setLayer(13);
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, kAllLayers), "Volume");
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, ~layerBit(13)), "Floor");
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, layerBit(13)), "Volume");
    // Neither box is on layer 5: the floor is on 4 and the volume now on 13.
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, layerBit(5)), "nothing");
    // "Ignore Raycast" is left out unless a mask names it.
    volume->setLayer(kIgnoreRaycastLayer);
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, kDefaultRaycastLayers), "Floor");
    // With no mask argument the ray must treat the layer as kDefaultRaycastLayers does.
    EXPECT_EQ(world->raycast({0, 10, 0}, {0, -1, 0})->collider->object().name(), "Floor");
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, layerBit(kIgnoreRaycastLayer)), "Volume");
}

TEST_F(Raycast, LengthDirectionAndStartingPoint) {
    // The volume's top is 7 away: a length of 6.9 ends at y = 3.1, just short, and 7.1 reaches y =
    // 2.9.
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 6.9f, kAllLayers), "nothing");
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 7.1f, kAllLayers), "Volume");
    EXPECT_EQ(hitName({0, 10, 0}, {0, -5, 0}, 7.1f, kAllLayers), "Volume")
        << "direction length does not matter";
    // A zero direction leads nowhere and must count as a miss.
    EXPECT_EQ(hitName({0, 10, 0}, {0, 0, 0}, 100, kAllLayers), "nothing");
    EXPECT_EQ(hitName({0, 10, 0}, {0, 1, 0}, 100, kAllLayers), "nothing");
    // Starts at the volume's centre; the volume is not reported from within, so the floor 2 below
    // is.
    EXPECT_EQ(hitName({0, 2, 0}, {0, -1, 0}, 100, kAllLayers), "Floor") << "a ray from inside passes out";
}

TEST_F(Raycast, AllHitsNearestFirst) {
    auto hits = world->raycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name(), "Volume");
    EXPECT_EQ(hits[1].collider->object().name(), "Floor");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(Raycast, SeesObjectsPlacedByCodeAndCollidersOfBodies) {
    // No step runs between this move and the ray, so the query itself has to see the new place.
    volume->setPosition({5, 2, 0});
    EXPECT_EQ(hitName({5, 10, 0}, {0, -1, 0}, 100, kAllLayers), "Volume");
    // A body made of two children; the ray reports the child it meets, with that child's layer.
    SceneObject* cart = engine.createObject("Cart");
    cart->setPosition({-3, 1, 0});
    body(cart, true);
    SceneObject* front = box("Front", {0, 0, 0}, {1, 1, 1}, false, cart);
    // Replaces the world position box() gave it: relative to the cart it now stands at (-3, 1, 1),
    // and Back at (-3, 1, -1), so each ray below meets one of them.
    front->setLocalPosition({0, 0, 1});
    SceneObject* back = box("Back", {0, 0, 0}, {1, 1, 1}, false, cart);
    back->setLocalPosition({0, 0, -1});
    back->setLayer(11);
    world->syncTransforms();
    EXPECT_EQ(hitName({-3, 10, 1}, {0, -1, 0}, 100, kAllLayers), "Front");
    EXPECT_EQ(hitName({-3, 10, -1}, {0, -1, 0}, 100, kAllLayers), "Back");
    // Masking out Back's own layer is enough to let the ray through to the floor, although Back
    // belongs to the cart's body.
    EXPECT_EQ(hitName({-3, 10, -1}, {0, -1, 0}, 100, ~layerBit(11)), "Floor");
    EXPECT_EQ(world->raycast({-3, 10, 1}, {0, -1, 0})->collider->attachedRigidbody(),
              cart->getComponent<Rigidbody>());
}

TEST_F(Raycast, DisabledCollidersAreNotHit) {
    volume->getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, 100, kAllLayers), "Floor");
}

} // namespace
} // namespace lv::test
