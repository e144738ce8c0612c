/*
 * Checks which contact events objects hear while bodies land, rest, part, push or pass through
 * each other. A test calls record() before any step, lets the world run and then asks heard() for
 * the events of an object by kind and partner. Touching colliders report one begin, stay silent
 * while they rest and report one end when they part.
 */
#include "PhysicsFixture.h"

namespace lv::test {
namespace {

using ContactEvents = PhysicsTest;

TEST_F(ContactEvents, LandingBeginsOnceRestingNeverFlickersLiftingEnds) {
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* crate = box("Crate", {0, 1, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate);
    record(crate);
    steps(400); // lands, settles and falls asleep
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_EQ(heard("Crate", "begin", "Floor").size(), 1u);
    EXPECT_TRUE(heard("Crate", "end").empty());
    EXPECT_TRUE(heard("", "enter").empty()) << "solid pairs are contacts, not triggers";
    // The crate is asleep at this point, so the move must bring its contact up for checking again,
    // or the end would never come.
    crate->setPosition({0, 5, 0});
    steps(2);
    EXPECT_EQ(heard("Crate", "end", "Floor").size(), 1u);
}

TEST_F(ContactEvents, EachColliderOfACompoundBodyReportsOnce) {
    SceneObject* floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* cart = engine.createObject("Cart");
    cart->setPosition({0, 1, 0});
    body(cart);
    // Neither part has a body of its own, so both belong to the cart's. At 0.6 either side of the
    // centre and 1 deep, they leave a gap of 0.2 between them.
    box("Front", {0, 0, 0}, {1, 0.5f, 1}, false, cart)->setLocalPosition({0, 0, 0.6f});
    box("Back", {0, 0, 0}, {1, 0.5f, 1}, false, cart)->setLocalPosition({0, 0, -0.6f});
    record(floor);
    record(cart);
    steps(300);
    EXPECT_EQ(heard("Floor", "begin", "Front").size(), 1u);
    EXPECT_EQ(heard("Floor", "begin", "Back").size(), 1u);
    EXPECT_EQ(heard("Cart", "begin", "Floor").size(), 2u) << "the body's object hears each of its colliders";
    EXPECT_TRUE(heard("", "end").empty());
}

TEST_F(ContactEvents, LayersThatDoNotCollideNeitherTouchNorReport) {
    SceneObject* floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->setLayer(9);
    SceneObject* ghost = box("Ghost", {0, 1, 0}, {1, 1, 1});
    ghost->setLayer(13);
    body(ghost);
    world->setLayersCollide(9, 13, false);
    // Set as (9, 13) and read as (13, 9): the order of the layers makes no difference.
    EXPECT_FALSE(world->layersCollide(13, 9));
    record(ghost);
    steps(60);
    EXPECT_LT(ghost->position().y, -1.0f);
    EXPECT_TRUE(transcript.empty());
}

TEST_F(ContactEvents, KinematicBodyPushesWhatItMeets) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* crate = box("Crate", {2, 0.5f, 0}, {1, 1, 1});
    body(crate);
    SceneObject* pusher = box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    body(pusher, true);
    record(crate);
    steps(20);
    for (int i = 0; i < 60; ++i) {
        // 0.05 m per step is 2.5 m/s. The faces meet when the pusher reaches x = 1, after about 20
        // of the 60 steps, and the rest is pushing.
        pusher->setPosition(pusher->position() + glm::vec3(0.05f, 0, 0));
        steps(1);
    }
    EXPECT_EQ(heard("Crate", "begin", "Pusher").size(), 1u);
    EXPECT_GT(crate->position().x, pusher->position().x + 0.9f);
}

} // namespace
} // namespace lv::test
