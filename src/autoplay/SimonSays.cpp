// The Simon-Says room: carry the cube out through the gate and the room shows a wave, an effect
// with its own note on each tile, one a second; then the stand repeats one note. The answer is the
// tile whose effect rang that note: the cube is set down on it. Three right answers in a row
// light the three marks of the HUD.
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "autoplay/Plans.h"
#include "autoplay/SimonSaysAnswer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace lv::autoplay {

namespace {

const std::string kSimonArea = "SimonSaysArea/";
constexpr int kTiles = 5;

struct Room {
    Room(Bot& b, glm::vec3 o) : bot(b), origin(o), known(kTiles + 1) {}
    Bot& bot;
    glm::vec3 origin;
    std::vector<Sighting> seen;
    std::vector<std::set<const SceneObject*>> known;

    SceneObject& tile(int i) { return bot.object(kSimonArea + "Tiles/Tile" + std::to_string(i)); }
    SceneObject& stand() { return bot.object(kSimonArea + "Stand/FinalPoint"); }
    glm::vec3 at(float x, float z) const { return origin + glm::vec3(x, 0, z); }

    // A new effect on a tile or on the stand this frame, and the note it rings.
    void look() {
        for (int i = 0; i <= kTiles; ++i) {
            SceneObject& place = i < kTiles ? tile(i) : stand();
            for (SceneObject* child : place.children()) {
                AudioSource* note = child->getComponent<AudioSource>();
                if (!note || !known[size_t(i)].insert(child).second) continue;
                seen.push_back({i < kTiles ? i : -1, note->clip().name});
            }
        }
    }
    void forget() {
        seen.clear();
        for (auto& k : known)
            k.clear();
    }
    // The marks lit on the puzzle display.
    int marks() {
        Animator* hud = bot.object("GameSystems/HudCanvas/MainHud/PuzzleHud").getComponent<Animator>();
        int n = 0;
        for (const std::string p : {"isOn_1", "isOn_2", "isOn_3"})
            n += hud && hud->getBool(p);
        return n;
    }
};

} // namespace

Task solveSimonSays(Bot& bot) {
    Room room(bot, bot.where("SimonSaysArea"));
    // From the memory bridge's far bank up the path to the room's door.
    co_await bot.walkTo(room.at(0, -6), 0.3f, 30);
    co_await bot.walkTo(room.at(0, 1), 0.3f, 15);
    int tries = 0;
    while (room.marks() < 3) {
        if (++tries > 12) throw Stuck("the Simon-Says room was not solved in twelve waves");
        // Lift the cube from its pad.
        if (bot.playerAt().z > room.at(0, 11).z) {
            // Back from the tiles: through the middle of the gate.
            co_await bot.walkTo(room.at(0, 13.5f), 0.3f, 15);
            co_await bot.walkTo(room.at(0, 8.5f), 0.3f, 10);
        }
        // Once it is back on its pad (it flies home after each answer).
        SceneObject* cube = bot.findNamed("SimonCube");
        glm::vec3 last = cube ? cube->position() : glm::vec3(0);
        co_await bot.until(
            [&] {
                SceneObject* c = bot.findNamed("SimonCube");
                if (!c) return false;
                const bool still = glm::length(c->position() - last) < 0.005f;
                last = c->position();
                return still;
            },
            10, "the Simon-Says cube to settle");
        co_await lift(bot, bot.findNamed("SimonCube"), "the Simon-Says cube");
        // Out through the gate: the wave begins and holds the player still.
        room.forget();
        while (!bot.frozen()) {
            if (bot.playerAt().z > room.at(0, 14).z) throw Stuck("no wave began past the Simon-Says gate");
            bot.steer({0, 0, 1}, 0.6f);
            co_await bot.nextFrame();
        }
        bot.release();
        while (bot.frozen()) {
            room.look();
            co_await bot.nextFrame();
        }
        co_await bot.seconds(0.3);
        room.look();
        const int answer = tileOfRepeatedNote(room.seen);
        if (answer < 0) throw Stuck("the stand's note matched none of the wave's");
        const int before = room.marks();
        const glm::vec3 t = room.tile(answer).position();
        // The cube hangs at the player's right: stand a little left of the tile.
        co_await bot.walkTo({t.x - 0.4f, 0, t.z}, 0.12f, 10);
        co_await bot.tap();
        co_await bot.seconds(0.8);
        if (room.marks() > before || room.marks() == 3) {
            bot.report().milestone("Simon-Says wave " + std::to_string(room.marks()) + " answered on tile " +
                                       std::to_string(answer + 1),
                                   bot.now());
        } else {
            bot.report().milestone("Simon-Says: a miss, the marks go back", bot.now());
            bot.report().retried();
        }
        if (room.marks() < 3) co_await bot.seconds(3.5); // the cube flies home
    }
    co_await bot.seconds(2.5);
    bot.report().milestone("Simon-Says room solved: the dream catcher appears", bot.now());
}

} // namespace lv::autoplay
