// The memory bridge: stand on a pad, watch which tiles rise and shine while the player is held,
// then walk over the lit tiles to the far bank. A wrong step draws the player back to the pad,
// where a new path is shown.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "autoplay/Plans.h"

namespace lv::autoplay {

namespace {

const std::string kArea = "MemoryBridgeArea/";

struct Tiles {
    Bot& bot;
    std::vector<SceneObject*> all() {
        std::vector<SceneObject*> out;
        for (SceneObject* t : bot.object(kArea + "Tiles").children())
            out.push_back(t);
        return out;
    }
    // What the eye sees: the tile's face standing clearly above the floor.
    static bool raised(SceneObject* tile) {
        const SceneObject* face = tile->findChild("Face");
        return face && face->localPosition().y > 0.15f;
    }
    static bool neighbours(SceneObject* a, SceneObject* b) {
        const glm::vec3 d = a->position() - b->position();
        return std::abs(d.x) < 2.5f && std::abs(d.z) < 2.5f;
    }
};

// A way over lit tiles only, from the row next to the pad to the row next to the far bank.
std::vector<SceneObject*> wayAcross(const std::vector<SceneObject*>& lit,
                                    const std::vector<SceneObject*>& side) {
    float nearZ = 1e9f, farZ = -1e9f;
    for (SceneObject* t : side) {
        nearZ = std::min(nearZ, t->position().z);
        farZ = std::max(farZ, t->position().z);
    }
    std::map<SceneObject*, SceneObject*> from;
    std::vector<SceneObject*> queue;
    for (SceneObject* t : lit)
        if (std::abs(t->position().z - nearZ) < 0.1f) {
            queue.push_back(t);
            from[t] = nullptr;
        }
    for (size_t q = 0; q < queue.size(); ++q) {
        SceneObject* t = queue[q];
        if (std::abs(t->position().z - farZ) < 0.1f) {
            std::vector<SceneObject*> way;
            for (SceneObject* at = t; at; at = from[at])
                way.insert(way.begin(), at);
            return way;
        }
        for (SceneObject* n : lit)
            if (!from.count(n) && Tiles::neighbours(t, n)) {
                from[n] = t;
                queue.push_back(n);
            }
    }
    return {};
}

} // namespace

Task crossMemoryBridge(Bot& bot) {
    Tiles tiles{bot};
    // Side A, the pad on the west: its lanterns are the first thing the path leads to.
    const glm::vec3 pad = bot.where(kArea + "EntranceA");
    std::vector<SceneObject*> side;
    for (SceneObject* t : tiles.all())
        if ((t->position().x < 0) == (pad.x < 0)) side.push_back(t);

    co_await bot.walkTo({pad.x, 0, pad.z - 2.5f}, 0.3f, 20);
    co_await bot.walkTo({pad.x, 0, pad.z}, 0.15f, 8);
    for (int attempt = 1;; ++attempt) {
        if (attempt > 6) throw Stuck("the memory bridge was not crossed in six tries");
        co_await bot.until([&] { return bot.frozen(); }, 6, "the memory bridge to show its path");
        // Every tile that rises while the player is held, in order.
        std::vector<SceneObject*> lit;
        while (bot.frozen()) {
            for (SceneObject* t : side)
                if (Tiles::raised(t) && std::find(lit.begin(), lit.end(), t) == lit.end()) lit.push_back(t);
            co_await bot.nextFrame();
        }
        const std::vector<SceneObject*> way = wayAcross(lit, side);
        if (way.empty()) throw Stuck("the lit tiles of the memory bridge made no way across");

        const size_t mark = bot.earMark();
        auto fell = [&] { return bot.heardSince(mark, "MemoryWrongStep") > 0; };
        for (SceneObject* t : way) {
            co_await bot.walkTo(t->position(), 0.15f, 8, fell);
            if (fell()) break;
        }
        if (!fell()) co_await bot.walkTo(way.back()->position() + glm::vec3(0, 0, 3.5f), 0.3f, 8, fell);
        if (!fell()) {
            bot.report().milestone("memory bridge crossed (side A, " + nthTry(attempt) + ")", bot.now());
            co_return;
        }
        bot.report().milestone("memory bridge: a wrong step, back to the pad", bot.now());
        bot.report().retried();
        bot.release();
    }
}

} // namespace lv::autoplay
