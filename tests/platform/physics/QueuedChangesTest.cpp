// The world looks only at what changed since the last step: these are the changes that must
// still reach Bullet while everything around them sleeps.
#include "PhysicsFixture.h"

namespace lv::test {
namespace {

class QueuedChanges : public PhysicsTest {
protected:
    // A crate that has come to rest, asleep, on a slab; the slab's collider sits on a child of
    // "Scenery" so that moving the parent moves it.
    void settleCrateOnSlab() {
        scenery = engine.createObject("Scenery");
        slab = box("Slab", {0, -0.5f, 0}, {4, 1, 4}, false, scenery);
        world->setLayersCollide(0, 5, false); // for the slab to be moved onto
        crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
        crateBody = body(crate);
        steps(150);
        ASSERT_TRUE(crateBody->isSleeping());
        ASSERT_NEAR(crate->position().y, 0.5f, 0.05f);
    }
    SceneObject* scenery = nullptr;
    SceneObject* slab = nullptr;
    SceneObject* crate = nullptr;
    Rigidbody* crateBody = nullptr;
};

struct SceneryChange {
    const char* name;
    void (*change)(SceneObject& scenery, SceneObject& slab, PhysicsWorld& world);
};

void PrintTo(const SceneryChange& c, std::ostream* out) {
    *out << c.name;
}

class StaticSceneryChange : public QueuedChanges, public ::testing::WithParamInterface<SceneryChange> {};

TEST_P(StaticSceneryChange, UnderASleepingCrateDropsIt) {
    settleCrateOnSlab();
    GetParam().change(*scenery, *slab, *world);
    steps(30);
    EXPECT_LT(crate->position().y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    QueuedChanges, StaticSceneryChange,
    ::testing::Values(SceneryChange{"ParentMovedAway",
                                    [](SceneObject& scenery, SceneObject&, PhysicsWorld&) {
                                        scenery.setPosition({10, 0, 0});
                                    }},
                      SceneryChange{"PutOnALayerTheCrateIgnores",
                                    [](SceneObject&, SceneObject& slab, PhysicsWorld&) { slab.setLayer(5); }},
                      SceneryChange{"CentreEditedAway",
                                    [](SceneObject&, SceneObject& slab, PhysicsWorld&) {
                                        slab.getComponent<BoxCollider>()->center = {10, 0, 0};
                                    }},
                      SceneryChange{"TurnedIntoAVolume",
                                    [](SceneObject&, SceneObject& slab, PhysicsWorld&) {
                                        slab.getComponent<BoxCollider>()->isTrigger = true;
                                    }}),
    [](const ::testing::TestParamInfo<SceneryChange>& info) { return std::string(info.param.name); });

TEST_F(QueuedChanges, AStaticVolumeMovedOntoASleepingCrateEntersStaysAndExits) {
    settleCrateOnSlab();
    SceneObject* volume = box("Volume", {6, 0.5f, 0}, {2, 2, 2}, true);
    record(volume);
    steps(5);
    EXPECT_TRUE(heard("Volume", "").empty());
    volume->setPosition({0, 0.5f, 0});
    steps(3);
    EXPECT_EQ(heard("Volume", "enter", "Crate").size(), 1u);
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 2u);
    volume->setPosition({6, 0.5f, 0});
    steps(2);
    EXPECT_EQ(heard("Volume", "exit", "Crate").size(), 1u);
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 2u);
}

TEST_F(QueuedChanges, ASleepingCrateWokenByANeighbourWritesItsNewPlaceBack) {
    settleCrateOnSlab();
    SceneObject* pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* pusherBody = body(pusher, true);
    for (int i = 0; i < 60; ++i) {
        pusherBody->movePosition({-3 + 0.05f * float(i + 1), 0.5f, 0});
        steps(1);
    }
    // The pusher ends at x = 0: the crate, a metre wide like it, must have been shoved along.
    EXPECT_GT(crate->position().x, 0.8f);
    // Where Bullet has it is where its object is.
    const auto hit = world->raycast({crate->position().x, 3, 0}, {0, -1, 0}, 5);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->object(), crate);
}

// Bodies too are looked at only when their object moves or changes layer, or a body field is
// written: each change below must still reach a crate that sleeps.
TEST_F(QueuedChanges, ABodyWhoseObjectHasNoColliderPutOnAnotherLayerDropsThroughTheSlab) {
    world->setLayersCollide(0, 5, false);
    box("Slab", {0, -0.5f, 0}, {4, 1, 4});
    SceneObject* cart = engine.createObject("Cart");
    cart->setPosition({0, 0.5f, 0});
    Rigidbody* cartBody = body(cart);
    SceneObject* bed = box("Bed", {0, 0.5f, 0}, {1, 1, 1}, false, cart);
    steps(150);
    ASSERT_TRUE(cartBody->isSleeping());
    cart->setLayer(5); // a body's solids collide by the body's layer
    steps(30);
    EXPECT_LT(bed->position().y, -0.5f);
}

TEST_F(QueuedChanges, ASleepingCrateMadeKinematicStaysPutWhenItsSlabGoes) {
    settleCrateOnSlab();
    crateBody->isKinematic = true;
    steps(1);
    scenery->setPosition({10, 0, 0});
    steps(30);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.01f);
}

TEST_F(QueuedChanges, ASleepingCrateWithGravityOffFloatsUpWhenPushedUpward) {
    settleCrateOnSlab();
    crateBody->useGravity = false;
    crateBody->setVelocity({0, 1, 0});
    steps(50);
    EXPECT_GT(crate->position().y, 1.3f) << "gravity would have brought it back within the second";
}

// Bullet wakes the crate inside the step the pusher reaches it; its object must move in that
// same step, by exactly what its velocity carried it (Bullet moves a body by v * dt).
TEST_F(QueuedChanges, ACrateWokenDuringAStepMovesInThatStep) {
    settleCrateOnSlab();
    SceneObject* pusher = box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
    Rigidbody* pusherBody = body(pusher, true);
    int movingSteps = 0;
    for (int i = 0; i < 40; ++i) {
        const float before = crate->position().x;
        pusherBody->movePosition({-2 + 0.05f * float(i + 1), 0.5f, 0});
        steps(1);
        const float moved = crate->position().x - before;
        EXPECT_NEAR(moved, crateBody->velocity().x * 0.02f, 1e-4f) << "step " << i;
        movingSteps += moved > 0.01f;
    }
    EXPECT_GT(movingSteps, 10) << "the pusher must have shoved the crate along";
}

// A crate asleep in a volume: stays every step, then a neighbour wakes it and shoves it out, and
// the volume hears one exit and nothing after.
TEST_F(QueuedChanges, ACrateWokenInAVolumeByANeighbourExitsOnce) {
    settleCrateOnSlab();
    SceneObject* volume = box("Volume", {0, 0.5f, 0}, {1.5f, 1.5f, 1.5f}, true);
    record(volume);
    steps(5);
    ASSERT_EQ(heard("Volume", "enter", "Crate").size(), 1u);
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 4u);
    SceneObject* pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* pusherBody = body(pusher, true);
    for (int i = 0; i < 80; ++i) {
        pusherBody->movePosition({-3 + 0.05f * float(i + 1), 0.5f, 0});
        steps(1);
    }
    ASSERT_GT(crate->position().x, 1.3f) << "shoved clear of the volume";
    ASSERT_EQ(heard("Volume", "exit", "Crate").size(), 1u);
    const std::string exit = heard("Volume", "exit", "Crate").front();
    const uint64_t exitStep = std::stoull(exit.substr(0, exit.find(' ')));
    EXPECT_EQ(heard("Volume", "enter", "Crate").size(), 1u);
    for (const std::string& stay : heard("Volume", "stay", "Crate"))
        EXPECT_LT(std::stoull(stay.substr(0, stay.find(' '))), exitStep) << stay;
}

TEST_F(QueuedChanges, AKinematicBodyMovedIntoAVolumeWhereACrateSleeps) {
    settleCrateOnSlab();
    SceneObject* volume = box("Volume", {0, 0.5f, 0}, {3, 1.5f, 1.5f}, true);
    record(volume);
    SceneObject* visitor = box("Visitor", {0, 0.5f, 5}, {0.5f, 0.5f, 0.5f});
    body(visitor, true);
    steps(3);
    visitor->setPosition({1.2f, 0.5f, 0});
    steps(4);
    visitor->setPosition({1.2f, 0.5f, 5});
    steps(3);
    EXPECT_EQ(heard("Volume", "enter", "Visitor").size(), 1u);
    EXPECT_EQ(heard("Volume", "stay", "Visitor").size(), 3u);
    EXPECT_EQ(heard("Volume", "exit", "Visitor").size(), 1u);
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 9u) << "the sleeping crate stays throughout";
    EXPECT_TRUE(crateBody->isSleeping());
}

// Stays go to whoever listens when they are due: a listener that comes later, on either side of
// the pair, hears them from then on, and none once it is gone.
TEST_F(QueuedChanges, StaysFollowListenersThatComeAndGo) {
    struct EnterCounter : Component {
        int enters = 0;
        void onTriggerEnter(Collider&) override { ++enters; }
    };
    settleCrateOnSlab();
    SceneObject* volume = box("Volume", {0, 0.5f, 0}, {1.5f, 1.5f, 1.5f}, true);
    auto* counter = volume->addComponent<EnterCounter>();
    steps(5);
    EXPECT_EQ(counter->enters, 1);
    HookRecorder* onCrate = record(crate);
    steps(3);
    EXPECT_EQ(heard("Crate", "stay", "Volume").size(), 3u);
    engine.destroy(onCrate); // it still hears the step of the frame it is destroyed in
    steps(3);
    record(volume);
    steps(2);
    EXPECT_EQ(heard("Crate", "stay", "Volume").size(), 4u);
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 2u);
    EXPECT_TRUE(heard("", "enter").empty()) << "no fresh enter for a pair that went on";
}

// Stays reach the components that listen for them, also beside others on the same object that
// only care about enters.
TEST_F(QueuedChanges, StaysReachListenersBesideComponentsThatIgnoreThem) {
    struct EnterCounter : Component {
        int enters = 0;
        void onTriggerEnter(Collider&) override { ++enters; }
    };
    SceneObject* volume = box("Volume", {0, 0, 0}, {4, 4, 4}, true);
    auto* counter = volume->addComponent<EnterCounter>();
    record(volume);
    SceneObject* crate = box("Crate", {0, 0, 0}, {1, 1, 1});
    body(crate)->useGravity = false;
    steps(5);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_FALSE(counter->listensToTriggerStay());
    EXPECT_EQ(heard("Volume", "stay", "Crate").size(), 4u);
}

// A step looks only at bodies that were awake in the last one or that code woke since: each way
// code wakes a sleeping crate must get it moving, with the volume it carries waking alongside and
// hearing the zone it is sent into.
struct Wake {
    const char* name;
    void (*wake)(Rigidbody& crate);
};

void PrintTo(const Wake& w, std::ostream* out) {
    *out << w.name;
}

class WakingCode : public QueuedChanges, public ::testing::WithParamInterface<Wake> {};

TEST_P(WakingCode, SendsASleepingCrateAndItsVolumeIntoTheZone) {
    settleCrateOnSlab();
    SceneObject* sensor = box("Sensor", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true, crate);
    box("Zone", {1.6f, 0.5f, 0}, {0.4f, 2, 2}, true);
    record(sensor);
    steps(150);
    ASSERT_TRUE(crateBody->isSleeping());
    ASSERT_TRUE(heard("Sensor", "enter", "Zone").empty());
    GetParam().wake(*crateBody);
    steps(1);
    EXPECT_FALSE(crateBody->isSleeping());
    for (int i = 0; i < 40 && heard("Sensor", "enter", "Zone").empty(); ++i)
        steps(1);
    EXPECT_GT(crate->position().x, 0.5f);
    EXPECT_EQ(heard("Sensor", "enter", "Zone").size(), 1u) << "the volume on the crate meets the zone";
}

INSTANTIATE_TEST_SUITE_P(QueuedChanges, WakingCode,
                         ::testing::Values(Wake{"Velocity",
                                                [](Rigidbody& b) {
                                                    b.setVelocity({3, 0, 0});
                                                }},
                                           Wake{"Impulse",
                                                [](Rigidbody& b) {
                                                    b.addImpulse({3, 0, 0});
                                                }},
                                           Wake{"Force",
                                                [](Rigidbody& b) {
                                                    b.addForce({150, 0, 0});
                                                }},
                                           Wake{"MovePosition",
                                                [](Rigidbody& b) {
                                                    b.movePosition({1.2f, 0.5f, 0});
                                                }},
                                           Wake{"Teleport",
                                                [](Rigidbody& b) {
                                                    b.object().setPosition({1.2f, 0.5f, 0});
                                                }}),
                         [](const ::testing::TestParamInfo<Wake>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace lv::test
