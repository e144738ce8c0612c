// Loading a scene of 2,000 to 32,000 objects (each with a component and a reference to the next
// object) from content JSON: as a scene change, as the first scene of a run and as a scene loaded
// again. The cost per object (items per second) should hardly change with size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "platform/content/Content.h"
#include "platform/content/Registry.h"

namespace {

struct Marker : lv::Component {
    float value = 0;
    lv::Handle<lv::SceneObject> next;
};

// Writes a content folder with a single scene and returns its root, or an empty path if the folder
// cannot be made. The caller has to delete the folder.
std::filesystem::path writeContent(int objects) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lv-bench-scene-load-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) return {};
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "build.json") << R"({"scenes": [{"name": "Big", "file": "scenes/Big.json"}]})";
    std::ofstream scene(root / "scenes" / "Big.json");
    scene << "{\"name\": \"Big\", \"objects\": [";
    // Each object names the next one, which comes later in the file, and the last wraps round:
    // with 2000 objects O0 refers to O1 and O1999 to O0. No reference is left dangling.
    for (int i = 0; i < objects; ++i) {
        scene << (i ? "," : "") << "{\"name\": \"O" << i << "\", \"position\": [" << i << ", 0, 1], "
              << "\"components\": [{\"type\": \"Marker\", \"value\": " << i << ", \"next\": \"O"
              << (i + 1) % objects << "\"}]}";
    }
    scene << "]}";
    return root;
}

// One engine with the content service, as a run has it.
struct World {
    explicit World(const std::filesystem::path& root, const lv::ComponentRegistry& registry) {
        content = engine.addService(std::make_unique<lv::Content>(engine, root, registry));
        engine.setSceneSource(content);
    }
    lv::Engine engine;
    lv::Content* content = nullptr;
};

struct Fixture {
    explicit Fixture(int objects) : root(writeContent(objects)) {
        registry.add<Marker>("Marker").field("value", &Marker::value).field("next", &Marker::next);
    }
    ~Fixture() {
        if (!root.empty()) std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    lv::ComponentRegistry registry;
};

// Loads the scene into a fresh world each time; with a running scene there first, the load is a
// scene change and is checked in a scratch world before it is built (a broken scene must not
// replace the one running), else it is the run's first scene, built once and checked as it goes.
void LoadIntoFreshWorlds(benchmark::State& state, bool sceneRunning) {
    Fixture f(int(state.range(0)));
    if (f.root.empty()) return state.SkipWithError("cannot make a temporary folder");
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(f.root, f.registry);
        if (sceneRunning) world->engine.createObject("Running");
        state.ResumeTiming();
        if (!world->engine.loadSceneNow(0)) state.SkipWithError("the scene did not load");
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A scene change to a scene not loaded before in the run.
void LoadScene(benchmark::State& state) {
    LoadIntoFreshWorlds(state, true);
}
BENCHMARK(LoadScene)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The first scene of a run.
void FirstScene(benchmark::State& state) {
    LoadIntoFreshWorlds(state, false);
}
BENCHMARK(FirstScene)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// A scene loaded again in the same run (the title after the ending): it was checked the first
// time, so it is built once.
void ReloadScene(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    if (f.root.empty()) return state.SkipWithError("cannot make a temporary folder");
    World world(f.root, f.registry);
    for (auto _ : state) {
        if (!world.engine.loadSceneNow(0)) state.SkipWithError("the scene did not load");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReloadScene)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
