// Cost of the frame loop per active component with an empty per-frame hook.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

struct Ticker : lv::Component {
    int ticks = 0;
    void onFrame() override { ++ticks; }
};

void FrameLoop(benchmark::State& state) {
    lv::Engine engine;
    const int n = int(state.range(0));
    // Spread over objects in small groups, as scenes are.
    for (int i = 0; i < n; i += 4) {
        lv::SceneObject* o = engine.createObject("O" + std::to_string(i));
        for (int k = 0; k < 4 && i + k < n; ++k)
            o->addComponent<Ticker>();
    }
    engine.runFrame(1.0 / 60); // first frame runs the onBegin calls
    for (auto _ : state)
        engine.runFrame(1.0 / 60);
    state.counters["ns_per_component"] = benchmark::Counter(
        double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
