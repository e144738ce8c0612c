// BM_SceneChange: the frames around each scene change of a play-through in a real window (from
// the boot splash to the title, meadow, rainbow valley, music garden, final scene and back to the
// title), one fresh game per repetition so every scene's pictures, models and shaders are new to
// the GL as they are for a player. For each change: the frame that builds the scene (not drawn),
// the longest of it and the first drawn frames, and a steady frame later on, in milliseconds of
// real time (the engine's frame, the drawing, the swap and the GL finishing it). sound:1 plays
// through OpenAL as the windowed game does (its null device under ALSOFT_DRIVERS=null), so the
// music each scene starts is decoded and handed over as for a player; sound:0 is the drawing
// with the game alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "GameComponents.h"
#include "platform/app/Session.h"
#include "platform/app/window/Window.h"
#include "platform/audio/openal/AudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/render/gl/ContentAssets.h"
#include "platform/render/gl/Renderer.h"
#include "platform/ui/UiService.h"

namespace lv {
namespace {

using Clock = std::chrono::steady_clock;

struct Stop {
    int index;
    const char* name;
};
constexpr Stop kStart{0, "boot"};
constexpr Stop kChanges[] = {
    {1, "title"}, {3, "meadow"}, {4, "rainbow"}, {5, "garden"}, {7, "final"}, {1, "title_again"},
};
constexpr int kFirstDrawnFrames = 5;
constexpr int kSettleFrames = 40; // then the steady frames
constexpr int kSteadyFrames = 21;

struct ChangeTimes {
    double build = 0;   // the frame the scene became active in
    double longest = 0; // of the build frame and the first drawn frames
    double firstDrawn = 0;
    double steady = 0; // median of frames well after the change
};

class Play {
public:
    Play(Session& session, Window& window) : session_(session), window_(window) {
        renderer_ = std::make_unique<Renderer>(RendererSettings{contentAssets(session.engine()), 2048});
        // As the window's loop starts.
        renderer_->warmUp(window.drawableSize());
        if (auto* ui = session.engine().service<UiService>(); ui && renderer_->textMeasurer())
            ui->setTextMeasurer(renderer_->textMeasurer());
        renderer_->prepare(session.engine(), window.drawableSize());
    }

    // One turn of the window's loop, timed until the GL has finished it.
    double frame() {
        const Clock::time_point start = Clock::now();
        Engine& engine = session_.engine();
        session_.frame(1.0 / 60);
        if (engine.drawThisFrame()) {
            renderer_->draw(engine, window_.drawableSize());
            window_.swap();
        } else {
            renderer_->prepare(engine, window_.drawableSize());
        }
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    // From a frame that starts the change (or after start-up, when `changeTo` is negative).
    ChangeTimes change(int changeTo) {
        ChangeTimes t;
        Engine& engine = session_.engine();
        if (changeTo >= 0) {
            engine.loadScene(changeTo);
            t.build = frame();
            if (engine.drawThisFrame() || engine.activeScene().index != changeTo) return {};
        }
        t.longest = t.build;
        for (int i = 0; i < kFirstDrawnFrames; ++i) {
            const double ms = frame();
            if (i == 0) t.firstDrawn = ms;
            t.longest = std::max(t.longest, ms);
        }
        for (int i = 0; i < kSettleFrames; ++i)
            frame();
        std::vector<double> steady;
        for (int i = 0; i < kSteadyFrames; ++i)
            steady.push_back(frame());
        std::nth_element(steady.begin(), steady.begin() + kSteadyFrames / 2, steady.end());
        t.steady = steady[kSteadyFrames / 2];
        return t;
    }

private:
    Session& session_;
    Window& window_;
    std::unique_ptr<Renderer> renderer_;
};

void report(benchmark::State& state, const Stop& stop, const ChangeTimes& t) {
    const std::string name = stop.name;
    state.counters[name + "_build"] = t.build;
    state.counters[name + "_first"] = t.firstDrawn;
    state.counters[name + "_long"] = t.longest;
    state.counters[name + "_steady"] = t.steady;
    std::fprintf(stderr, "  %-11s build %6.1f  first drawn %6.1f  longest %6.1f  steady %6.1f ms\n",
                 stop.name, t.build, t.firstDrawn, t.longest, t.steady);
}

void BM_SceneChange(benchmark::State& state) {
    for (auto _ : state) {
        const BenchGame game(kStart.index, "/tmp/lv-bench-change-XXXXXX");
        if (!game.ready()) return state.SkipWithError("cannot make a data folder");
        Session session(game.options, registerGameComponents);
        if (state.range(0)) session.setAudioOutput(openAudioOutput);
        if (!session.start()) return state.SkipWithError("the boot scene did not load");
        Window window{WindowSettings{"Lanternvale bench", 1280, 720, false}};
        Play play(session, window);
        double longest = 0;
        report(state, kStart, play.change(-1));
        for (const Stop& stop : kChanges) {
            const ChangeTimes t = play.change(stop.index);
            if (t.longest == 0) return state.SkipWithError("a scene did not load");
            report(state, stop, t);
            longest = std::max(longest, t.longest);
        }
        state.counters["longest_change"] = longest;
    }
}
BENCHMARK(BM_SceneChange)
    ->ArgName("sound")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
} // namespace lv
