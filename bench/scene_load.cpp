// Loading a scene of 2,000 to 32,000 objects (each with a component and a reference to the next
// object) from content JSON. The cost per object (items per second) should hardly change with size.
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

void LoadScene(benchmark::State& state) {
    const auto root = writeContent(int(state.range(0)));
    if (root.empty()) return state.SkipWithError("cannot make a temporary folder");
    lv::ComponentRegistry registry;
    // These strings have to match the type and field names that writeContent puts in the JSON.
    registry.add<Marker>("Marker").field("value", &Marker::value).field("next", &Marker::next);
    lv::Engine engine;
    auto* content = engine.addService(std::make_unique<lv::Content>(engine, root, registry));
    engine.setSceneSource(content);
    for (auto _ : state) {
        // Index 0 is the only scene listed in build.json.
        if (!engine.loadSceneNow(0)) state.SkipWithError("the scene did not load");
    }
    // Counts objects rather than loads, so the rates of the three sizes compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(root);
}
BENCHMARK(LoadScene)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
