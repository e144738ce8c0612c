// One physics step of a busy room (200 crates, 100 trigger volumes and a walking player):
// our whole step (hooks, sync, simulation, events) against Bullet's bare stepSimulation on an
// identical world, measured side by side in the same run; the same at 4 and 16 rooms side by
// side, and with 16,000 static blocks of scenery that nothing touches; each once with volumes
// that listen for stays and once with volumes that hear only enters and exits; and 100 ray casts.
// glue_us compares two worlds, so Bullet's own run-to-run spread is in it; engine_us is our steps
// less the time Bullet's stepSimulation took inside those same steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace {

using namespace lv;
constexpr double kStep = 0.02;

// Walks the player through the row of volumes beyond the crates.
class Walker : public Component {
public:
    void onPhysicsStep() override { getComponent<Rigidbody>()->movePosition(next()); }
    glm::vec3 next() {
        const float t = float(++steps_) * float(kStep) * 0.5f;
        return {std::cos(t) * 15, 0.8f, 17.5f + std::sin(t) * 3};
    }

private:
    int steps_ = 0;
};

// A volume that hears only what comes and goes, as the shared world's triggers do.
class EnterExitCounter : public Component {
public:
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
    int events = 0;
};

// A volume that also hears every step of what stays inside.
class Counter : public EnterExitCounter {
public:
    void onTriggerStay(Collider&) override { ++events; }
};

struct Room {
    Engine engine;
    PhysicsWorld* world = engine.addService(std::make_unique<PhysicsWorld>(engine));

    // rooms: copies of the room side by side (one player walks the first); statics: blocks of
    // scenery in a field of their own, apart from one another; stays: whether the volumes listen
    // for stays or only for enters and exits.
    explicit Room(int rooms = 1, int statics = 0, bool stays = true) {
        for (int r = 0; r < rooms; ++r) {
            const float dx = float(r) * 70;
            box("Floor", {dx, -0.5f, 0}, {60, 1, 60}, false);
            for (int i = 0; i < 100; ++i) {
                SceneObject* volume =
                    box("Volume", {dx + float(i % 10) * 5 - 22.5f, 1, float(i / 10) * 5 - 22.5f}, {3, 2, 3},
                        true);
                if (stays)
                    volume->addComponent<Counter>();
                else
                    volume->addComponent<EnterExitCounter>();
            }
            for (int i = 0; i < 200; ++i)
                box("Crate", {dx + float(i % 20) * 2 - 19, 1.5f + float(i % 5) * 1.2f, float(i / 20) * 2 - 9},
                    {0.8f, 0.8f, 0.8f}, false)
                    ->addComponent<Rigidbody>();
        }
        for (int i = 0; i < statics; ++i)
            box("Rock", {float(i % 128) * 2, 0.5f, -100 - float(i / 128) * 2}, {1, 1, 1}, false);
        SceneObject* player = engine.createObject("Player");
        player->setPosition({15, 0.8f, 17.5f});
        auto* capsule = player->addComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.6f;
        playerBody = player->addComponent<Rigidbody>();
        playerBody->rotationLock = RotationLock::YawOnly;
        walker = player->addComponent<Walker>();
    }
    Rigidbody* playerBody = nullptr;
    Walker* walker = nullptr;
    SceneObject* box(const char* name, const glm::vec3& at, const glm::vec3& size, bool trigger) {
        SceneObject* o = engine.createObject(name);
        o->setPosition(at);
        auto* c = o->addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    void ourStep() { engine.runFrame(kStep); }
    // Bullet alone, with the player moved the way movePosition does it so that both rooms
    // simulate the same scene.
    void bareStep() {
        btRigidBody& player = *detail::WorldState::recordOf(*playerBody)->body;
        const btVector3 saved = player.getLinearVelocity();
        const btVector3 target = detail::toBt(walker->next());
        player.setLinearVelocity((target - player.getWorldTransform().getOrigin()) / btScalar(kStep) -
                                 player.getGravity() * btScalar(kStep));
        player.activate(true);
        world->state().bullet().stepSimulation(btScalar(kStep), 0);
        player.setLinearVelocity(saved);
    }
};

enum Phase { Falling, Settled };

// Falling: a fresh room every 40 steps, timed from its 5th step on; settled: after 800 steps.
// Arguments: the phase, the number of rooms, the number of static blocks, whether the volumes
// listen for stays.
void BM_PhysicsStep(benchmark::State& state) {
    const bool settled = state.range(0) == Settled;
    const int rooms = int(state.range(1));
    const int statics = int(state.range(2));
    const bool stays = state.range(3) != 0;
    const int warmSteps = settled ? 800 : 5;
    const int window = settled ? 1 << 30 : 40;
    std::unique_ptr<Room> ours, bare;
    int used = window;
    double oursSeconds = 0, bareSeconds = 0;
    // Bullet's own part of our steps, timed inside them: the engine's share of the same steps.
    double oursSimulationSeconds = 0, simulationBefore = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        if (used == window) {
            state.PauseTiming();
            ours.reset();
            bare.reset();
            ours = std::make_unique<Room>(rooms, statics, stays);
            bare = std::make_unique<Room>(rooms, statics, stays);
            for (int i = 0; i < warmSteps; ++i) {
                ours->ourStep();
                bare->ourStep();
            }
            used = 0;
            ours->world->state().timeSimulation(true);
            simulationBefore = ours->world->state().simulationSeconds();
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        ours->ourStep();
        const auto t1 = Clock::now();
        bare->bareStep();
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        oursSimulationSeconds += ours->world->state().simulationSeconds() - simulationBefore;
        simulationBefore = ours->world->state().simulationSeconds();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++used;
    }
    const double n = double(state.iterations());
    state.counters["ours_us"] = oursSeconds / n * 1e6;
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["glue_us"] = (oursSeconds - bareSeconds) / n * 1e6;
    state.counters["ratio"] = oursSeconds / bareSeconds;
    state.counters["engine_us"] = (oursSeconds - oursSimulationSeconds) / n * 1e6;
    // How many bodies were still awake at the end (the walker always is).
    int awake = 0;
    for (const auto& b : ours->world->state().bodies())
        awake += b->body && b->body->isActive();
    state.counters["awake"] = awake;
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"settled", "rooms", "statics", "stays"})
    ->Args({Falling, 1, 0, 1})
    ->Args({Settled, 1, 0, 1})
    ->Args({Settled, 4, 0, 1})
    ->Args({Settled, 16, 0, 1})
    ->Args({Settled, 1, 16000, 1})
    ->Args({Falling, 1, 0, 0})
    ->Args({Settled, 1, 0, 0})
    ->Args({Settled, 4, 0, 0})
    ->Args({Settled, 16, 0, 0})
    ->Args({Settled, 1, 16000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// 100 rays a frame over the settled room, the first of them bringing the world up to date.
void BM_Raycast100(benchmark::State& state) {
    Room room;
    for (int i = 0; i < 800; ++i)
        room.ourStep();
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 100; ++i) {
        const float a = float(i) * 2.399f; // spread over the room
        const float r = 2.0f + float(i % 25);
        if (i % 4 == 0)
            rays.push_back({{0, 1, 0}, {std::cos(a), 0, std::sin(a)}});
        else
            rays.push_back({{std::cos(a) * r, 20, std::sin(a) * r}, {0, -1, 0}});
    }
    int hits = 0;
    for (auto _ : state) {
        room.world->beginFrame();
        for (const auto& [from, dir] : rays)
            hits += room.world->raycast(from, dir, 100).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hit_share"] = double(hits) / double(state.iterations() * 100);
}
BENCHMARK(BM_Raycast100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
