// Cost of the frame loop per active component with an empty per-frame hook, beside a bare
// virtual call over the very same components in the same run; and what switched-off components
// add (they should add nothing).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"

namespace {

struct Ticker : lv::Component {
    int ticks = 0;
    void onFrame() override { ++ticks; }
};

// n active components spread over objects in small groups, as scenes are, and `off` more that
// are switched off (every other one disabled, the rest on switched-off objects).
struct World {
    lv::Engine engine;
    std::vector<lv::Component*> active;
    World(int n, int off) {
        for (int i = 0; i < n + off; i += 4) {
            lv::SceneObject* o = engine.createObject("O" + std::to_string(i));
            for (int k = 0; k < 4 && i + k < n + off; ++k) {
                auto* t = o->addComponent<Ticker>();
                if (i + k < n)
                    active.push_back(t);
                else if ((i + k) % 2)
                    t->setEnabled(false);
                else
                    o->setActive(false);
            }
        }
        engine.runFrame(1.0 / 60); // the first frame runs the onBegin calls
    }
};

void perComponent(benchmark::State& state, size_t n) {
    state.counters["ns_per_component"] = benchmark::Counter(
        double(state.iterations()) * double(n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FrameLoop(benchmark::State& state) {
    World w(int(state.range(0)), 0);
    for (auto _ : state)
        w.engine.runFrame(1.0 / 60);
    perComponent(state, w.active.size());
}
BENCHMARK(FrameLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The floor: one virtual call per component, nothing else, over the same objects.
void BareVirtualCall(benchmark::State& state) {
    World w(int(state.range(0)), 0);
    for (auto _ : state) {
        for (lv::Component* c : w.active)
            c->onFrame();
        benchmark::ClobberMemory();
    }
    perComponent(state, w.active.size());
}
BENCHMARK(BareVirtualCall)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 10,000 active components among 90,000 switched off: per active component it should cost what
// 10,000 alone cost.
void FrameLoopAmongSwitchedOff(benchmark::State& state) {
    World w(10000, 90000);
    for (auto _ : state)
        w.engine.runFrame(1.0 / 60);
    perComponent(state, w.active.size());
}
BENCHMARK(FrameLoopAmongSwitchedOff)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
