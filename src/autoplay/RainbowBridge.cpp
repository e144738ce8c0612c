// The rainbow bridge: rows of tiles, each with a number of pips, and seven lamps on the far arch.
// A player counts the glowing lamps and steps on the tile with one pip more (red, one pip, when
// none glows). Two runs, the first ending on the mid-way platform; a wrong tile drops the player
// back to the start of its run.
#include <cmath>
#include <map>
#include <vector>

#include "autoplay/Plans.h"
#include "platform/render/SpriteRenderer.h"

namespace lv::autoplay {

namespace {

const std::string kRainbowArea = "RainbowBridgeArea/";
const char* const kLamps[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Purple"};
constexpr float kGapHalf = 1.15f; // from a row's middle to the plain deck before or after it

struct SeenTile {
    glm::vec3 position;
    int pips;
};
using Row = std::vector<SeenTile>;

int litLamps(Bot& bot) {
    int n = 0;
    for (const char* name : kLamps)
        n += bot.object(kRainbowArea + "Arch/Lamps/" + name + "/Glow").localScale().x > 0.5f;
    return n;
}

// The rows of one run, south to north, each tile with the pips it shows.
std::vector<Row> rowsOf(Bot& bot, const std::string& run) {
    std::map<long, Row> byZ;
    for (SceneObject* tile : bot.object(kRainbowArea + run).children()) {
        const SceneObject* symbol = tile->findChild("Symbol");
        const auto* sprite = symbol ? symbol->getComponent<SpriteRenderer>() : nullptr;
        if (!sprite || sprite->picture.name.empty()) continue;
        byZ[std::lround(tile->position().z * 10)].push_back(
            {tile->position(), sprite->picture.name.back() - '0'});
    }
    std::vector<Row> rows;
    for (auto& [z, row] : byZ)
        rows.push_back(row);
    return rows;
}

// Crosses the rows; false when a wrong step dropped the player.
Task crossRun(Bot& bot, const std::vector<Row>& rows, bool& fell) {
    const size_t mark = bot.earMark();
    auto falling = [&] { return bot.heardSince(mark, "RainbowFall") > 0; };
    fell = false;
    for (const Row& row : rows) {
        co_await bot.seconds(0.5); // let the lamps settle before reading them
        const int want = litLamps(bot) % 7 + 1;
        const SeenTile* choice = nullptr;
        for (const SeenTile& t : row)
            if (t.pips == want) choice = &t;
        if (!choice)
            throw Stuck("no tile with " + std::to_string(want) + " pips in a row of the rainbow bridge");
        const float x = choice->position.x, z = choice->position.z;
        co_await bot.walkTo({x, 0, z - kGapHalf}, 0.1f, 10, falling);
        if (!falling()) co_await bot.walkTo({x, 0, z + kGapHalf}, 0.1f, 10, falling);
        if (falling()) {
            fell = true;
            // Drawn into the tile, then put back at the start of the run: that takes a number of
            // frames, so in slow frames longer.
            auto putBack = [&] {
                for (const char* point : {"StartPoint", "MidPoint"}) {
                    glm::vec3 d = bot.where(kRainbowArea + point) - bot.playerAt();
                    if (glm::length(glm::vec2(d.x, d.z)) < 0.5f) return true;
                }
                return false;
            };
            co_await bot.until(putBack, 15, "the rainbow bridge to put the player back");
            co_await bot.seconds(0.5);
            co_return;
        }
    }
}

} // namespace

Task crossRainbowBridge(Bot& bot) {
    co_await bot.walkTo(bot.where(kRainbowArea + "StartPoint"), 0.2f, 30);
    const float start = bot.where(kRainbowArea + "StartPoint").z,
                mid = bot.where(kRainbowArea + "MidPoint").z;
    bool secondRun = false;
    int falls = 0;
    for (int attempt = 1;; ++attempt) {
        if (attempt > 10) throw Stuck("the rainbow bridge was not crossed in ten tries");
        bool fell = false;
        co_await crossRun(bot, rowsOf(bot, secondRun ? "RunB" : "RunA"), fell);
        if (fell) {
            bot.report().milestone("rainbow bridge: a wrong colour, the bridge drops the player back",
                                   bot.now());
            bot.report().retried();
            ++falls;
            // Put back at the start of the run it fell from: the mid-way platform or the start.
            secondRun = bot.playerAt().z > (start + mid) / 2;
            continue;
        }
        if (!secondRun) {
            bot.report().milestone("rainbow bridge: first run crossed, red to purple", bot.now());
            co_await bot.seconds(2);
            secondRun = true;
            continue;
        }
        co_await bot.walkTo({0, 0, bot.where(kRainbowArea + "BridgeEnd").z}, 0.2f, 10);
        bot.report().milestone("rainbow bridge crossed (" + nthTry(falls + 1) + ")", bot.now());
        co_return;
    }
}

} // namespace lv::autoplay
