// The music garden, from its gate to the horn: the purple star into the gate's nightmare, the
// melody cubes by the notes they sing, the xylophone's chord found by ear, the treehouse's cubes
// by their looks, the fog cube by its hum, the horn's nightmare and the yellow star into the horn.
#include <algorithm>
#include <cmath>
#include <map>

#include "autoplay/Ears.h"
#include "autoplay/Plans.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerControl.h"

namespace lv::autoplay {

namespace {

AudioSystem& audio(Bot& bot) {
    auto* a = bot.engine().service<AudioSystem>();
    if (!a) throw Stuck("the game makes no sound to listen to");
    return *a;
}

// The pitch of a sound heard since the mark: the first one-shot (or, with loops, the first
// looping sound) from the given thing, or from anywhere but the player's own feet, whose pitch an
// ear can name.
float pitchHeardSince(Bot& bot, size_t mark, bool loops, const SceneObject* from = nullptr) {
    const auto& heard = bot.heard();
    const std::string source = from ? from->path() : "";
    for (size_t i = mark; i < heard.size(); ++i) {
        if (heard[i].oneShot == loops) continue;
        if (from ? heard[i].source != source : heard[i].source == bot.player().object().path()) continue;
        if (auto clip = audio(bot).clip(heard[i].clip))
            if (float hz = pitchOf(*clip); hz > 0) return hz;
    }
    return 0;
}

// --- The start garden.
Task openTheGate(Bot& bot) {
    co_await lift(bot, bot.find("StartGarden/IT_PurpleStar_Garden"), "the purple star");
    const glm::vec3 gate = bot.where("StartGarden/GardenNightmare");
    co_await dispel(bot, "StartGarden/GardenNightmare", {gate.x, 0, gate.z - 2});
    bot.report().milestone("purple star set down: the garden's nightmare gives way", bot.now());
}

// --- The melody cubes: each sings its note when lifted; the platforms show letters.
Task placeMelodyCubes(Bot& bot) {
    const std::string area = "MelodyCubeArea/";
    std::vector<Handle<SceneObject>> cubes;
    for (SceneObject* c : bot.object(area + "Cubes").children())
        cubes.emplace_back(c);
    // The letters as shown on the boards, and where each stands.
    std::map<std::string, glm::vec3> boards;
    for (SceneObject* platform : bot.object(area + "Platforms").children()) {
        std::vector<SceneObject*> stack{platform};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            for (SceneObject* c : o->children())
                stack.push_back(c);
            const auto* sprite = o->getComponent<SpriteRenderer>();
            if (sprite && sprite->picture.name.rfind("NoteSign", 0) == 0)
                boards[sprite->picture.name.substr(8)] = o->position();
        }
    }
    const glm::vec3 entrance = bot.where("MelodyCubeArea") + glm::vec3(0, 0, 3);
    co_await bot.walkTo(entrance, 0.3f, 30);
    for (const Handle<SceneObject>& cube : cubes) {
        co_await bot.walkTo(entrance, 0.3f, 30);
        const size_t mark = bot.earMark();
        co_await lift(bot, cube, "a melody cube");
        co_await bot.seconds(0.2);
        const std::string note = noteName(pitchHeardSince(bot, mark, false, cube.get()));
        if (note.empty()) throw Stuck("the melody cube sang no note");
        const std::string letter = note.substr(0, note.size() - 1);
        auto board = boards.find(letter);
        if (board == boards.end())
            throw Stuck("no board shows " + letter + " for the cube that sang " + note);
        co_await bot.walkTo(board->second - glm::vec3(0, 0, 1.5f), 0.25f, 30);
        co_await setDown(bot, "on the " + letter + " platform");
        co_await bot.seconds(0.5);
        bot.report().milestone("melody cube that sang " + note + " set on the " + letter + " platform",
                               bot.now());
    }
    co_await bot.until([&] { return bot.shows(area + "DreamCatcher"); }, 4, "the melody's dream catcher");
    bot.report().milestone("melody cubes solved: the dream catcher rises", bot.now());
}

// --- The floor xylophone: every key listened to, a major chord held by two cubes and the player.
Task playTheXylophone(Bot& bot) {
    const std::string area = "XylophoneArea/";
    std::vector<SceneObject*> keys;
    for (SceneObject* k : bot.object(area + "Xylophone").children())
        if (k->name().rfind("Key", 0) == 0) keys.push_back(k);
    if (keys.empty()) throw Stuck("no xylophone keys to be seen");
    float keyZ = keys.front()->position().z, path = keyZ - 6.5f; // south of the frame
    auto stepOnto = [&](float x) -> Task {
        co_await bot.walkTo({x, 0, path}, 0.25f, 30);
        co_await bot.walkTo({x, 0, keyZ}, 0.25f, 10);
        co_await bot.seconds(0.3);
    };
    auto stepOff = [&](float x) -> Task { co_await bot.walkTo({x, 0, path}, 0.25f, 10); };

    std::map<SceneObject*, float> pitch;
    for (SceneObject* key : keys) {
        const size_t mark = bot.earMark();
        co_await stepOnto(key->position().x);
        pitch[key] = pitchHeardSince(bot, mark, true);
        co_await stepOff(key->position().x);
    }
    SceneObject *root = nullptr, *third = nullptr, *fifth = nullptr;
    for (SceneObject* a : keys)
        for (SceneObject* b : keys)
            for (SceneObject* c : keys)
                if (!root && pitch[a] > 0 && pitch[b] > 0 && pitch[c] > 0 &&
                    semitones(pitch[a], pitch[b]) == 4 && semitones(pitch[a], pitch[c]) == 7) {
                    root = a;
                    third = b;
                    fifth = c;
                }
    if (!root) throw Stuck("no three keys of the xylophone make a major chord by ear");
    bot.report().milestone("xylophone listened to: " + noteName(pitch[root]) + " " + noteName(pitch[third]) +
                               " " + noteName(pitch[fifth]) + " make a chord",
                           bot.now());

    std::vector<Handle<SceneObject>> cubes;
    for (SceneObject* c : bot.object(area + "Cubes").children())
        cubes.emplace_back(c);
    if (cubes.size() < 2) throw Stuck("fewer than two cubes to hold the xylophone's keys");
    const size_t mark = bot.earMark();
    for (auto [cube, key] : {std::pair{cubes[0], third}, std::pair{cubes.back(), fifth}}) {
        co_await lift(bot, cube, "a xylophone cube");
        co_await stepOnto(key->position().x);
        co_await setDown(bot, "on a xylophone key");
        co_await stepOff(key->position().x);
    }
    co_await stepOnto(root->position().x);
    co_await bot.until([&] { return bot.heardSince(mark, "ShortMelody") > 0; }, 5, "the xylophone to answer");
    bot.report().milestone("xylophone chord held: the dream catcher rises", bot.now());
    co_await bot.seconds(3.5); // the keys sink away
}

// --- The treehouse: each cube shows what it is (a stick, books, a ball); each platform its theme.
Task furnishTheTreehouse(Bot& bot) {
    const std::string area = "TreehouseArea/";
    std::vector<std::pair<Handle<SceneObject>, glm::vec3>> moves;
    for (SceneObject* c : bot.object(area + "Cubes").children())
        for (SceneObject* p : bot.object(area + "Platforms").children()) {
            const std::string theme = p->name().substr(0, p->name().find("Platform"));
            if (!theme.empty() && c->name().find(theme) != std::string::npos)
                moves.emplace_back(c, p->position());
        }
    if (moves.empty()) throw Stuck("no treehouse cube looks like any platform's theme");
    co_await bot.walkTo(bot.where("TreehouseArea") + glm::vec3(0, 0, 1), 0.3f, 30);
    for (auto& [cube, platform] : moves) {
        co_await lift(bot, cube, "a treehouse cube");
        co_await bot.walkTo(platform - glm::vec3(0, 0, 0.5f), 0.25f, 30);
        co_await setDown(bot, "on its platform");
        co_await bot.seconds(0.3);
    }
    co_await bot.until([&] { return bot.frozen(); }, 3, "the treehouse to answer");
    bot.report().milestone("treehouse cubes on their platforms: the bridge appears", bot.now());
    // The fade goes by frames: in slow frames it takes longer.
    co_await bot.until([&] { return !bot.frozen(); }, 60, "the treehouse's transition to end");
}

// --- The fog passage: the cube is found by following its hum, then set down in the fog.
Task clearTheFog(Bot& bot) {
    const std::string area = "FogPassageArea/";
    const glm::vec3 origin = bot.where("FogPassageArea");
    co_await bot.walkTo(origin + glm::vec3(0, 0, 2.5f), 0.3f, 30);
    co_await bot.seconds(1);
    AudioSystem& ears = audio(bot);
    auto hum = [&] { return ears.loudness("FogCubeHum"); };
    if (hum() <= 0) throw Stuck("no hum to follow in the fog passage");
    // A few steps each way, then on toward where it sounded loudest, until the cube is in reach.
    const glm::vec3 steps[] = {{0, 0, 1.5f}, {1.5f, 0, 0}, {0, 0, -1.5f}, {-1.5f, 0, 0}};
    auto tryWalk = [&](glm::vec3 to) -> Task {
        // A step blocked by a bush or a boulder is simply a step not taken.
        try {
            co_await bot.walkTo(to, 0.2f, 1.5);
        } catch (const Stuck&) {
        }
    };
    // Walking about in the fog can nudge the cube off again: search on until it comes up.
    for (int round = 0; round < 40 && !bot.carrying(); ++round) {
        if (bot.inReach()) {
            co_await bot.seconds(0.2);
            // A tap held over a slow frame counts as a press, not a tap: tap again.
            for (int tap = 0; tap < 4 && bot.inReach() && !bot.carrying(); ++tap)
                co_await bot.tap();
            continue;
        }
        const glm::vec3 here = bot.playerAt();
        glm::vec3 best = here;
        float loudest = hum();
        for (glm::vec3 step : steps) {
            co_await tryWalk(here + step);
            if (bot.inReach()) break;
            if (hum() > loudest) {
                loudest = hum();
                best = bot.playerAt();
            }
            co_await tryWalk(here);
        }
        if (!bot.inReach()) co_await tryWalk(best);
    }
    if (!bot.carrying())
        throw Stuck(bot.inReach() ? "the humming cube did not come up" : "the hum led nowhere in reach");
    bot.report().milestone("the humming cube found by ear", bot.now());
    // Into the gap between the lanterns, up to the brambles.
    const glm::vec3 gap =
        (bot.where(area + "GapLanterns/WestLantern") + bot.where(area + "GapLanterns/EastLantern")) / 2.0f;
    co_await bot.walkTo({gap.x, 0, origin.z + 7}, 0.3f, 30);
    co_await bot.walkTo({gap.x, 0, gap.z + 0.5f}, 0.3f, 10);
    co_await setDown(bot, "in the fog");
    co_await bot.until([&] { return bot.frozen(); }, 2, "the fog to lift");
    co_await bot.until([&] { return !bot.frozen(); }, 60, "the fog's veil to clear"); // by frames, too
    bot.report().milestone("fog cube set down in the fog: the passage clears", bot.now());
    co_await bot.walkTo({gap.x, 0, origin.z + 19}, 0.3f, 15);
}

// --- The horn: its nightmare dispelled by the second purple star, then the yellow star let go in it.
Task soundTheHorn(Bot& bot) {
    co_await lift(bot, bot.find("IT_PurpleStar_Horn"), "the horn's purple star");
    const glm::vec3 nightmare = bot.where("HornFinale/HornNightmare");
    co_await dispel(bot, "HornFinale/HornNightmare", {nightmare.x, 0, nightmare.z - 1.5f});
    bot.report().milestone("second purple star set down: the horn's nightmare gives way", bot.now());
    co_await lift(bot, bot.find("HornFinale/IT_YellowStar"), "the yellow star");
    const glm::vec3 horn = bot.where("HornFinale/Horn/HornGoal");
    co_await bot.walkTo({horn.x, 0, horn.z}, 0.3f, 30);
    co_await setDown(bot, "in the horn");
    co_await bot.until([&] { return bot.frozen(); }, 2, "the horn's finale");
    bot.report().milestone("yellow star let go in the horn: Episode complete", bot.now());
}

} // namespace

Task playMusicGarden(Bot& bot) {
    co_await bot.seconds(0.5); // the fade-in
    co_await openTheGate(bot);
    co_await placeMelodyCubes(bot);
    co_await playTheXylophone(bot);
    co_await furnishTheTreehouse(bot);
    co_await clearTheFog(bot);
    co_await soundTheHorn(bot);
}

} // namespace lv::autoplay
