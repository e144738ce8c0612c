/*
 * Checks that the simulation repeats bit for bit, both in a new engine and after another scene has
 * run in the same one, and that a body kept across a scene load carries on. runPile() loads scenes
 * through CodeScenes, runs a fixed number of frames and returns the crates' placements and the
 * events heard. Such results are compared exactly, so everything that feeds a run has to come from
 * fixed numbers, never from a clock or a random source.
 */
#include <cstring>

#include "PhysicsFixture.h"

namespace lv::test {
namespace {

// Scenes built by code, so the engine's own scene changes drive the world's renewal.
class CodeScenes : public SceneSource {
public:
    // The place in this list is the scene's index. prepare() turns down an index outside it, and
    // build() relies on that, having no check of its own.
    std::vector<std::function<void(Engine&)>> builders;
    int sceneCount() const override { return int(builders.size()); }
    std::shared_ptr<PreparedScene> prepare(int index, std::string& error) override {
        if (index < 0 || index >= sceneCount()) {
            error = "no such scene";
            return nullptr;
        }
        auto scene = std::make_shared<PreparedScene>();
        scene->index = index;
        return scene;
    }
    void build(Engine& engine, const PreparedScene& scene) override { builders[size_t(scene.index)](engine); }
};

class Sweeper : public Component {
public:
    void onPhysicsStep() override {
        // Time comes from the component's own step count, so the paddle takes the same path
        // however long the engine has been running. It swings between -2 and 2 along x.
        const float t = float(++steps_) * 0.02f;
        getComponent<Rigidbody>()->movePosition({std::sin(t * 2) * 2, 0.3f, 0});
    }

private:
    int steps_ = 0;
};

SceneObject* addBox(Engine& e, const std::string& name, const glm::vec3& at, const glm::vec3& size,
                    bool trigger = false) {
    SceneObject* o = e.createObject(name);
    o->setPosition(at);
    auto* c = o->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
}

// A tumbling pile with a sweeping kinematic paddle and a trigger, enough to exercise contacts,
// sleeping, continuous collision and events.
void buildPile(Engine& e, std::vector<std::string>& transcript) {
    addBox(e, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* zone = addBox(e, "Zone", {0, 1, 0}, {3, 2, 3}, true);
    zone->addComponent<HookRecorder>(transcript);
    for (int i = 0; i < 16; ++i) {
        // Crate 5, for example, starts at (-0.3, 5.5, 0.8). Crates next to each other in number
        // are at least 0.92 apart, more than the 0.87 diagonal of a crate, so none start out
        // overlapping, whatever their turn.
        SceneObject* crate = addBox(e, "Crate" + std::to_string(i),
                                    {float(i % 4) * 0.6f - 0.9f, 2.0f + float(i) * 0.7f, float(i % 3) * 0.4f},
                                    {0.5f, 0.5f, 0.5f});
        crate->setEulerAngles({float(i) * 17, float(i) * 29, 0});
        crate->addComponent<Rigidbody>();
        crate->addComponent<HookRecorder>(transcript);
    }
    SceneObject* paddle = addBox(e, "Paddle", {0, 0.3f, 0}, {0.4f, 0.6f, 3});
    paddle->addComponent<Rigidbody>()->isKinematic = true;
    paddle->addComponent<Sweeper>();
}

// Gives the world falling bodies and contacts of its own, so that anything left over from them
// could disturb the scene loaded next.
void buildClutter(Engine& e) {
    addBox(e, "Ground", {0, -1, 0}, {50, 1, 50});
    for (int i = 0; i < 10; ++i)
        addBox(e, "Junk" + std::to_string(i), {float(i), 1.0f + float(i), 0}, {1, 1, 1})
            ->addComponent<Rigidbody>();
}

struct PileRun {
    std::vector<float> placements; // every crate's position and rotation, as stored
    // Stored without the step number that leads each line. A line with no space would stay whole,
    // since npos + 1 wraps round to 0.
    std::vector<std::string> events;
};

// Runs the pile for a while, optionally after another scene has run first in the same engine.
PileRun runPile(bool clutterFirst) {
    // Declared before the engine and so destroyed after it: the recorders in the scene write into
    // run.events.
    PileRun run;
    Engine engine;
    engine.addService(std::make_unique<PhysicsWorld>(engine));
    CodeScenes scenes;
    scenes.builders = {buildClutter, [&](Engine& e) { buildPile(e, run.events); }};
    engine.setSceneSource(&scenes);
    if (clutterFirst) {
        engine.loadSceneNow(0);
        for (int i = 0; i < 90; ++i)
            engine.runFrame(1.0 / 60);
    }
    engine.loadSceneNow(1);
    // 360 frames are 6 s, about 300 physics steps, in which the crates can fall, pile up and be
    // swept.
    for (int i = 0; i < 360; ++i)
        engine.runFrame(1.0 / 60);
    for (int i = 0; i < 16; ++i) {
        const SceneObject* crate = engine.find("Crate" + std::to_string(i));
        const glm::vec3 p = crate->position();
        const glm::quat q = crate->rotation();
        // Seven floats per crate, always in this order, so that equal places in two runs hold the
        // same quantity.
        run.placements.insert(run.placements.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    // Steps are counted from the engine's start; compare events by their order only.
    for (std::string& line : run.events)
        line = line.substr(line.find(' ') + 1);
    return run;
}

TEST(Determinism, TheSameWorldRunTwiceGivesBitIdenticalPlacementsAndEvents) {
    const PileRun first = runPile(false);
    const PileRun second = runPile(false);
    // Must hold before memcmp, which reads as many bytes from the second run as the first one has.
    ASSERT_EQ(first.placements.size(), second.placements.size());
    // Compares bits rather than values, so even 0.0 against -0.0 would count as a difference.
    EXPECT_EQ(std::memcmp(first.placements.data(), second.placements.data(),
                          first.placements.size() * sizeof(float)),
              0);
    EXPECT_EQ(first.events, second.events);
    // Without this, two runs that recorded nothing would pass as equal.
    EXPECT_FALSE(first.events.empty());
}

TEST(Determinism, ASceneRunsTheSameWhateverRanBeforeIt) {
    const PileRun fresh = runPile(false);
    const PileRun afterClutter = runPile(true);
    EXPECT_EQ(std::memcmp(fresh.placements.data(), afterClutter.placements.data(),
                          fresh.placements.size() * sizeof(float)),
              0);
    EXPECT_EQ(fresh.events, afterClutter.events);
}

TEST(SceneChange, BodiesKeptAcrossALoadCarryOnInTheNewWorld) {
    Engine engine;
    engine.addService(std::make_unique<PhysicsWorld>(engine));
    std::vector<std::string> transcript;
    CodeScenes scenes;
    scenes.builders = {buildClutter, [](Engine& e) { addBox(e, "NewFloor", {0, -0.5f, 0}, {10, 1, 10}); }};
    engine.setSceneSource(&scenes);
    engine.loadSceneNow(0);
    // Placed far from the junk and high above the ground, so the player is still in free fall,
    // with nothing touched, when the next scene loads.
    SceneObject* player = addBox(engine, "Player", {20, 8, 20}, {1, 1, 1});
    Rigidbody* rb = player->addComponent<Rigidbody>();
    player->addComponent<HookRecorder>(transcript);
    engine.keepAcrossLoads(player);
    for (int i = 0; i < 6; ++i)
        engine.runFrame(1.0 / 60);
    const float falling = rb->velocity().y;
    ASSERT_LT(falling, 0.0f);
    player->setPosition({0, 3, 0});
    engine.loadSceneNow(1);
    // A frame of 1/60 s is shorter than a step of 0.02 s and may contain none, so frames run until
    // the step count changes. Exactly one step's gravity, 0.196 m/s, is then added to the
    // velocity.
    for (const uint64_t step = engine.time().physicsSteps; engine.time().physicsSteps == step;)
        engine.runFrame(1.0 / 60);
    EXPECT_NEAR(rb->velocity().y, falling - 9.81f * 0.02f, 1e-4f) << "keeps its velocity through the load";
    for (int i = 0; i < 120; ++i)
        engine.runFrame(1.0 / 60);
    EXPECT_NEAR(player->position().y, 0.5f, 0.02f) << "lands on the new scene's floor";
    // The landing is the only event: nothing was touched in the old scene, and neither the load
    // nor resting on the floor adds one.
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_NE(transcript[0].find("begin NewFloor"), std::string::npos);
}

} // namespace
} // namespace lv::test
