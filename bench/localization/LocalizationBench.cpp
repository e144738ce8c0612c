// Targets: a 5,000-row table loads in under 20 ms, the game's own table in under 2 ms, and 500
// localized labels refresh in under 50 us per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "GameComponents.h"
#include "localization/CSVReader.h"
#include "localization/LanguageManager.h"
#include "localization/LanguageTable.h"
#include "localization/LanguagesData.h"
#include "localization/MyUiText.h"
#include "platform/app/PlatformModules.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/ui/TextLabel.h"

using namespace lv;

namespace {

// Rows like the game's own: quoted texts with commas, line breaks, Korean.
std::string bigTable(int rows) {
    // Each text cell is quoted because it holds a comma, which would otherwise split it. The `\\n`
    // writes a backslash and an n, not a real line break, so every row stays on one line of the
    // CSV: row 7 starts `LINE_7,"The lantern, number 7, glows.\nTap`.
    std::string csv = "Key,English,Korean\r\n";
    for (int i = 0; i < rows; ++i)
        csv += "LINE_" + std::to_string(i) + ",\"The lantern, number " + std::to_string(i) +
               ", glows.\\nTap to go on.\",\"등불 " + std::to_string(i) +
               "번이 빛나요, 눌러서 계속해요.\"\r\n";
    return csv;
}

// Takes the strings the table builder reports and drops them, so reporting adds no printing to the
// timed loops.
void ignore(const std::string&) {}

void BM_Load5000RowTable(benchmark::State& state) {
    // Built once ahead of the loop, so that only parsing, building and destroying the table are
    // timed.
    const std::string csv = bigTable(5000);
    for (auto _ : state) {
        LanguageTable table = LanguageTable::build(CSVReader::parse(csv), "bench.csv", ignore);
        benchmark::DoNotOptimize(table);
    }
    // Gives rows per second; the 5000 has to match the argument of bigTable.
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Load5000RowTable)->Unit(benchmark::kMillisecond);

// The order of the members matters: they are initialized top to bottom, and Content is constructed
// from both the engine and the filled registry. The engine owns the Content; the member is only a
// reference to it.
struct GameContent {
    ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerPlatformComponents(r);
        registerGameComponents(r);
        return r;
    }();
    Engine engine;
    Content& content = *engine.addService(std::make_unique<Content>(engine, LV_CONTENT_DIR, registry));
};

void BM_LoadTheGamesTable(benchmark::State& state) {
    GameContent game;
    for (auto _ : state) {
        LanguageTable table = LanguageTable::build(CSVReader::Read(game.content, LanguagesData::kResource),
                                                   "LanguageData", ignore);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadTheGamesTable)->Unit(benchmark::kMicrosecond);

// A frame of 500 labels of the game's own keys; with the argument 1 the language flips every
// frame, so every label takes a new text.
void BM_Refresh500Labels(benchmark::State& state) {
    GameContent game;
    LanguagesData& data = LanguagesData::Instance(game.engine);
    const std::vector<std::string> keys = {"TITLE_NEWGAME", "RESET_WARNING",  "TUTORIAL_PAGE1",
                                           "STORY_OPENING", "ENDING_CREDITS", "PAUSE_RESUME",
                                           "CONFIRM_HOME",  "AREA_MUSIC"};
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = game.engine.createObject("Label" + std::to_string(i));
        o->addComponent<TextLabel>();
        // Eight keys shared by 500 labels: label 8 takes the key of label 0 again, so each key
        // serves 62 or 63 labels.
        o->addComponent<MyUiText>()->UID = keys[size_t(i) % keys.size()];
    }
    data.dic();
    LanguageManager::nowLoc = Location::English;
    // One untimed frame, so that first-frame work such as the onBegin calls stays out of the
    // measurement.
    game.engine.runFrame(1.0 / 60);
    const bool flip = state.range(0) == 1;
    for (auto _ : state) {
        if (flip)
            LanguageManager::nowLoc =
                LanguageManager::nowLoc == Location::English ? Location::Korean : Location::English;
        game.engine.runFrame(1.0 / 60);
    }
    // nowLoc is static and outlives this run; after an odd number of flips it would be left at
    // Korean.
    LanguageManager::nowLoc = Location::English;
}
BENCHMARK(BM_Refresh500Labels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
