// The game on Mesa's software renderer at 1280 x 720 (run under xvfb-run).
//
// BM_GameScene: the game's own scenes as a player sees them, depth of field on the player's
// camera, frames with and without it taken in turn so both figures share the machine's moment.
// BM_WindowedFrame: 300 primitive objects, 5 particle effects and a full UI; frames per second,
// draw calls per frame and the frame's CPU work outside the GL calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <string>

#include "BenchGame.h"
#include "GameComponents.h"
#include "WindowTestScene.h"
#include "platform/app/Session.h"
#include "platform/app/window/Window.h"
#include "platform/render/DepthOfField.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/ContentAssets.h"
#include "platform/render/gl/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {
namespace {

using Clock = std::chrono::steady_clock;

// CPU time of every thread of this process so far.
double processCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The windowed test scene grown to a full level: 300 primitives, 5 effects and a full UI.
struct BenchScene : test::WindowTestScene {
    BenchScene() {
        const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                         PrimitiveShape::Cylinder};
        for (int i = 0; i < 295; ++i) { // the test scene has 5 already
            const glm::vec3 at(float(i % 20) * 1.5f - 15, 0.5f + float(i % 3) * 0.3f,
                               float(i / 20) * 1.5f + 2);
            const glm::vec4 colour(0.3f + 0.7f * float(i % 7) / 7, 0.3f + 0.7f * float(i % 5) / 5, 0.5f,
                                   i % 10 == 0 ? 0.5f : 1.0f);
            mesh("Prop", shapes[i % 4], at, colour)->object().setEulerAngles({0, float(i * 17 % 360), 0});
        }
        SceneObject* ground = engine.find("Ground");
        ground->setLocalScale({4, 1, 4});
        camera->object().setPosition({0, 8, -14});
        camera->object().lookAt({0, 0, 8});
        for (int i = 0; i < 4; ++i) { // the test scene has one
            SceneObject* o = engine.createObject("Fire");
            o->setPosition({float(i) * 6 - 9, 1, 6});
            o->setEulerAngles({-90, 0, 0});
            o->setActive(false);
            auto* fx = o->addComponent<ParticleEffect>();
            fx->rate = 80;
            fx->lifetime = 1.5f;
            fx->startSpeed = 2;
            fx->spreadAngle = 25;
            fx->gravityFactor = -0.1f;
            fx->startColour = {1, 0.6f, 0.2f, 1};
            fx->endColour = {1, 0.1f, 0, 0};
            o->setActive(true);
        }
        SceneObject* canvas = engine.find("Canvas");
        for (int i = 0; i < 4; ++i) {
            SceneObject* b = uiBox("Button", canvas, {1, 0}, {-20, 20 + float(i) * 90}, {260, 70});
            b->addComponent<UiImage>()->colour = {0.2f, 0.3f, 0.6f, 0.9f};
            b->addComponent<Button>();
            label("Caption", b, {0, 1}, i % 2 ? "다시 시작" : "Continue")->fontSize = 32;
        }
        SceneObject* slider = uiBox("Volume", canvas, {0.5f, 1}, {0, -40}, {400, 40});
        slider->addComponent<Slider>()->value = 0.6f;
        uiBox("Movement", canvas, {0, 0}, {40, 40}, {220, 220})->addComponent<VirtualJoystick>();
        uiBox("Camera", canvas, {1, 0}, {-320, 40}, {220, 220})->addComponent<VirtualJoystick>();
        SceneObject* fade = uiBox("Fade", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
        fade->addComponent<UiImage>()->colour = {0, 0, 0, 0.1f};
    }
};

struct WindowedRun {
    BenchScene scene;
    Window window{WindowSettings{"Lanternvale bench", 1280, 720, false}};
    Renderer renderer{RendererSettings{contentAssets(scene.engine), 2048}};
    WindowedRun() {
        if (auto m = renderer.textMeasurer()) scene.ui.setTextMeasurer(m);
        scene.input.setScreenSize(window.drawableSize().x, window.drawableSize().y);
        scene.frames(2);
    }
};

void BM_WindowedFrame(benchmark::State& state) {
    WindowedRun run;
    double cpuMs = 0, drawCalls = 0;
    int frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        run.scene.engine.runFrame(1.0 / 60);
        const double engineMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        run.renderer.draw(run.scene.engine, run.window.drawableSize());
        run.window.swap();
        cpuMs += engineMs + run.renderer.stats().cpuMilliseconds;
        drawCalls += run.renderer.stats().drawCalls;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["cpu_ms"] = cpuMs / frames;
    state.counters["particles"] = double(run.renderer.drawList().quads().size());
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The CPU side alone, with no GL at all: one engine frame and gathering the scene to draw.
void BM_FrameCpuWork(benchmark::State& state) {
    BenchScene scene;
    scene.frames(2);
    DrawList list;
    for (auto _ : state) {
        scene.engine.runFrame(1.0 / 60);
        list.build(scene.engine, {1280, 720});
        benchmark::DoNotOptimize(list.batches().data());
    }
}
BENCHMARK(BM_FrameCpuWork)->Unit(benchmark::kMicrosecond);

// Scenes of the build list that the player walks through in 3D, by index.
struct GameScene {
    int index;
    const char* name;
};
constexpr GameScene kGameScenes[] = {{1, "Title"},       {3, "TutorialMeadow"}, {4, "RainbowValley"},
                                     {5, "MusicGarden"}, {7, "FinalScene"},     {9, "TestGround"}};

void BM_GameScene(benchmark::State& state) {
    const GameScene& scene = kGameScenes[state.range(0)];
    const BenchGame game(scene.index, "/tmp/lv-bench-render-XXXXXX");
    if (!game.ready()) return state.SkipWithError("cannot make a data folder");
    Session session(game.options, registerGameComponents);
    Window window{WindowSettings{"Lanternvale bench", 1280, 720, false}};
    if (!session.start()) return state.SkipWithError("the scene did not load");
    Renderer renderer{RendererSettings{contentAssets(session.engine()), 2048}};
    Engine& engine = session.engine();
    SceneObject* camera = engine.findWithTag("MainCamera");
    DepthOfField* dof = camera ? camera->getComponent<DepthOfField>() : nullptr;
    if (!dof) return state.SkipWithError("no depth of field on the main camera");
    for (int i = 0; i < 30; ++i) { // past the fade-in, and every cache warm
        session.frame(1.0 / 60);
        renderer.draw(engine, window.drawableSize());
        window.swap();
    }
    double withMs = 0, withoutMs = 0, withCpuMs = 0, withoutCpuMs = 0;
    int pairs = 0;
    auto timedFrame = [&](bool on, double& cpuMs) {
        dof->setEnabled(on);
        session.frame(1.0 / 60);
        const Clock::time_point start = Clock::now();
        const double cpuStart = processCpuMilliseconds();
        renderer.draw(engine, window.drawableSize());
        window.swap();
        glFinish();
        cpuMs += processCpuMilliseconds() - cpuStart;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        withMs += timedFrame(true, withCpuMs);
        withoutMs += timedFrame(false, withoutCpuMs);
        ++pairs;
    }
    dof->setEnabled(true);
    state.SetLabel(scene.name);
    state.counters["fps_dof"] = 1000.0 * pairs / withMs;
    state.counters["fps_no_dof"] = 1000.0 * pairs / withoutMs;
    // The share of the frame the blur takes: its fps with over without is 1 - this.
    state.counters["dof_share"] = 1 - withoutMs / withMs;
    // The work the blur adds on all threads (a software GL's included), in milliseconds per
    // frame: less swayed by other load on the machine than the frame rate is.
    state.counters["dof_cpu_ms"] = (withCpuMs - withoutCpuMs) / pairs;
}
BENCHMARK(BM_GameScene)
    ->DenseRange(0, int(std::size(kGameScenes)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();

} // namespace
} // namespace lv

BENCHMARK_MAIN();
