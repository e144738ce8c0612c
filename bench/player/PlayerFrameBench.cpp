// The player's own work in a frame of the test ground: the controller's frame step (Move with its
// five probes and the ground check) and the camera anchor's physics step and frame. The player
// walks in circles on open ground (stick forward, camera stick held) so every frame is a Move
// frame; the rest of the engine's frame runs untimed around it. Target: under 20 us per frame.
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameComponents.h"
#include "platform/app/Session.h"
#include "platform/ui/Joysticks.h"
#include "player/CameraMovement.h"
#include "player/PlayerControl.h"

namespace {

int testGroundIndex() {
    std::ifstream in(std::string(LV_CONTENT_DIR) + "/build.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list["scenes"].is_array()) return -1;
    for (size_t i = 0; i < list["scenes"].size(); ++i)
        if (list["scenes"][i].value("name", "") == "TestGround") return int(i);
    return -1;
}

void PlayerFrame(benchmark::State& state) {
    lv::AppOptions options;
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.scene = testGroundIndex();
    options.dataDir = "/tmp/lv-bench-player";
    lv::Session session(options, lv::registerGameComponents);
    if (options.scene < 0 || !session.start()) {
        state.SkipWithError("the test ground did not start");
        return;
    }
    const double dt = 1.0 / 60;
    for (int i = 0; i < 30; ++i)
        session.frame(dt);
    session.services().joysticks->push("Movement", {0, 1});
    session.services().joysticks->push("Camera", {1, 0});

    lv::PlayerControl& player = *lv::PlayerControl::Instance;
    lv::CameraMovement& camera = *player.cameraAnchor->getComponent<lv::CameraMovement>();
    for (auto _ : state) {
        session.frame(dt);
        const auto start = std::chrono::steady_clock::now();
        player.onFrame();
        camera.onPhysicsStep();
        camera.onFrame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (player.pState != lv::PlayerState::Move) state.SkipWithError("the player stopped walking");
}
BENCHMARK(PlayerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
