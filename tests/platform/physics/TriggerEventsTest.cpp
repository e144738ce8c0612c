#include "PhysicsFixture.h"

namespace lv::test {
namespace {

using TriggerEvents = PhysicsTest;

TEST_F(TriggerEvents, FallingCapsuleEntersStaysEachStepAndExitsOnce) {
    SceneObject* volume = box("Volume", {0, 0, 0}, {2, 1, 2}, true);
    SceneObject* player = capsule("Player", {0, 3, 0});
    body(player);
    record(volume);
    record(player);
    std::vector<float> heights; // the capsule's height after each step
    for (int i = 0; i < 90; ++i) {
        steps(1);
        heights.push_back(player->position().y);
    }
    const auto enters = heard("Volume", "enter", "Player");
    const auto exits = heard("Volume", "exit", "Player");
    const auto stays = heard("Volume", "stay", "Player");
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    // The capsule's own object hears the same events about the volume.
    EXPECT_EQ(heard("Player", "enter", "Volume").size(), 1u);
    EXPECT_EQ(heard("Player", "stay", "Volume").size(), stays.size());
    EXPECT_EQ(heard("Player", "exit", "Volume").size(), 1u);

    const int enterStep = std::stoi(enters[0]);
    const int exitStep = std::stoi(exits[0]);
    ASSERT_GT(exitStep, enterStep + 1);
    // One stay for every step strictly between enter and exit, in step order.
    ASSERT_EQ(stays.size(), size_t(exitStep - enterStep - 1));
    for (size_t i = 0; i < stays.size(); ++i)
        EXPECT_EQ(std::stoi(stays[i]), enterStep + 1 + int(i));
    // Bullet finds contacts where bodies stood when the step began (heights[i - 1] for step i):
    // enter when the capsule's bottom (0.8 below its centre) had reached the volume's top (0.5),
    // exit when its top had cleared the volume's bottom (-0.5).
    const auto bottomAt = [&](int step) { return heights[size_t(step - 1)] - 0.8f; };
    const auto topAt = [&](int step) { return heights[size_t(step - 1)] + 0.8f; };
    EXPECT_LE(bottomAt(enterStep), 0.5f);
    EXPECT_GT(bottomAt(enterStep - 1), 0.5f);
    EXPECT_LT(topAt(exitStep), -0.5f);
    EXPECT_GE(topAt(exitStep - 1), -0.5f - 0.03f); // Bullet keeps a touch for 2 cm of separation
}

TEST_F(TriggerEvents, TriggerOnChildOfBodyReportsToChildAndBodyObject) {
    SceneObject* player = capsule("Player", {0, 3, 0});
    body(player);
    // The reach volume sits beside the capsule, so only it passes the lever.
    SceneObject* reach = box("Reach", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true, player);
    reach->setLocalPosition({1.5f, 0, 0});
    SceneObject* lever = box("Lever", {1.5f, 0, 0}, {0.4f, 0.4f, 0.4f}, true);
    record(player);
    record(reach);
    record(lever);
    steps(60);
    EXPECT_EQ(heard("Reach", "enter", "Lever").size(), 1u);
    EXPECT_EQ(heard("Player", "enter", "Lever").size(), 1u) << "the body's object hears its child's trigger";
    EXPECT_EQ(heard("Lever", "enter", "Reach").size(), 1u);
    EXPECT_TRUE(heard("Lever", "", "Player").empty());
    // A body never pairs with its own trigger.
    EXPECT_TRUE(heard("Reach", "", "Player").empty());
    EXPECT_TRUE(heard("Player", "", "Reach").empty());
}

TEST_F(TriggerEvents, PairsWithoutABodyReportNothing) {
    SceneObject* a = box("A", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject* b = box("B", {0.5f, 0, 0}, {2, 2, 2}, false);
    SceneObject* c = box("C", {0, 0.5f, 0}, {2, 2, 2}, true);
    for (SceneObject* o : {a, b, c})
        record(o);
    steps(10);
    EXPECT_TRUE(transcript.empty());
}

TEST_F(TriggerEvents, TriggerPairsOfTwoVolumesReport) {
    SceneObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject* carried = box("Orb", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    body(carried, true);
    record(zone);
    steps(3);
    EXPECT_EQ(heard("Zone", "enter", "Orb").size(), 1u);
    EXPECT_EQ(heard("Zone", "stay", "Orb").size(), 2u);
}

// Each way of taking a collider away while it is inside a volume, and of bringing it back.
struct Removal {
    const char* name;
    std::function<void(Engine&, SceneObject*)> takeAway;
    std::function<void(Engine&, SceneObject*)> bringBack; // null: gone for good
};

class SilentRemoval : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(SilentRemoval, EndsOverlapWithoutExitAndReturnEntersAgain) {
    SceneObject* volume = box("Volume", {0, 0, 0}, {4, 4, 4}, true);
    SceneObject* crate = box("Crate", {0, 0, 0}, {1, 1, 1});
    body(crate)->useGravity = false;
    // A contact between two other objects elsewhere: taking the volume away walks past its record.
    box("Floor", {10, -1, 0}, {4, 1, 4});
    body(box("Rock", {10, 0, 0}, {1, 1, 1}));
    record(volume);
    steps(3);
    ASSERT_EQ(heard("Volume", "enter", "Crate").size(), 1u);
    GetParam().takeAway(engine, volume);
    steps(5);
    EXPECT_TRUE(heard("", "exit").empty());
    const size_t staysBefore = heard("", "stay").size();
    steps(3);
    EXPECT_EQ(heard("", "stay").size(), staysBefore) << "no stays while it is away";
    if (!GetParam().bringBack) return;
    GetParam().bringBack(engine, volume);
    steps(2);
    EXPECT_EQ(heard("Volume", "enter", "Crate").size(), 2u);
    EXPECT_TRUE(heard("", "exit").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SilentRemoval,
    ::testing::Values(
        Removal{"DisabledCollider",
                [](Engine&, SceneObject* v) { v->getComponent<BoxCollider>()->setEnabled(false); },
                [](Engine&, SceneObject* v) { v->getComponent<BoxCollider>()->setEnabled(true); }},
        Removal{"ObjectSwitchedOff", [](Engine&, SceneObject* v) { v->setActive(false); },
                [](Engine&, SceneObject* v) { v->setActive(true); }},
        Removal{"ColliderDestroyed",
                [](Engine& e, SceneObject* v) { e.destroy(v->getComponent<BoxCollider>()); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEvents, HandlerDestroyingTheOtherObjectEndsThePairSilently) {
    SceneObject* pit = box("Pit", {0, 0, 0}, {4, 1, 4}, true);
    SceneObject* crate = box("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    body(crate);
    SceneObject* second = box("Second", {1, 2, 0}, {0.5f, 0.5f, 0.5f});
    body(second);
    Handle<SceneObject> crateHandle = crate;
    record(pit)->after = [&](const std::string& hook, Collider& other) {
        if (hook == "enter") engine.destroy(&other.object());
    };
    record(crate);
    record(second);
    steps(60);
    EXPECT_FALSE(crateHandle);
    EXPECT_EQ(heard("Pit", "enter", "Crate").size(), 1u);
    EXPECT_EQ(heard("Pit", "enter", "Second").size(), 1u);
    EXPECT_TRUE(heard("", "exit").empty());
    EXPECT_TRUE(heard("", "stay").empty());
}

TEST_F(TriggerEvents, HandlerSwitchingTheOtherOffStopsTheRestOfThatEvent) {
    SceneObject* pad = box("Pad", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject* orb = box("Orb", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    body(orb, true);
    // The pad's collider has the smaller id, so the pad hears the enter first.
    record(pad)->after = [&](const std::string&, Collider& other) { other.object().setActive(false); };
    record(orb);
    steps(3);
    EXPECT_EQ(heard("Pad", "enter", "Orb").size(), 1u);
    EXPECT_TRUE(heard("Orb", "").empty()) << "the orb went away before its own hook";
}

TEST_F(TriggerEvents, KinematicBodyWalksIntoStaticTrigger) {
    SceneObject* door = box("Door", {0, 1, 3}, {2, 2, 0.5f}, true);
    SceneObject* player = capsule("Player", {0, 1, 0});
    body(player, true);
    record(door);
    for (int i = 0; i < 40; ++i) {
        player->setPosition(player->position() + glm::vec3(0, 0, 0.1f));
        steps(1);
    }
    EXPECT_EQ(heard("Door", "enter", "Player").size(), 1u);
    EXPECT_EQ(heard("Door", "exit", "Player").size(), 1u);
}

TEST_F(TriggerEvents, SleepingBodiesKeepStayingAndMeetNewVolumes) {
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate);
    SceneObject* area = box("Area", {0, 0.5f, 0}, {3, 3, 3}, true);
    record(area);
    steps(300);
    ASSERT_TRUE(rb->isSleeping());
    const size_t stays = heard("Area", "stay", "Crate").size();
    steps(5);
    EXPECT_EQ(heard("Area", "stay", "Crate").size(), stays + 5);
    // A volume that appears around a body already asleep still notices it.
    SceneObject* late = box("Late", {0, 0.5f, 0}, {2, 2, 2}, true);
    record(late);
    steps(2);
    EXPECT_EQ(heard("Late", "enter", "Crate").size(), 1u);
    EXPECT_EQ(heard("Late", "stay", "Crate").size(), 1u);
    EXPECT_TRUE(heard("", "exit").empty());
}

} // namespace
} // namespace lv::test
