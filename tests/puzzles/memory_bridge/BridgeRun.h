#pragma once
// The rainbow valley run headless with a player who steers by what is on screen: it walks to a
// bridge's pad, watches which tiles rise and shine and in what order, and walks over them.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "player/PlayerControl.h"
#include "puzzles/memory_bridge/MB_Entrance.h"
#include "puzzles/memory_bridge/MB_Tiles.h"
#include "puzzles/memory_bridge/MemoryBridgeManager.h"
#include "support/GameRun.h"

namespace lv::test {

inline constexpr int kRainbowValley = 4;
inline const std::string kArea = "MemoryBridgeArea/";

struct Light {
    int tile;
    double time;
};

class BridgeRun : public GameRun {
public:
    void begin() {
        start(kRainbowValley);
        runFor(0.3);
    }

    PlayerControl& player() { return *PlayerControl::Instance; }
    SceneObject& body() { return player().object(); }
    MemoryBridgeManager& manager() { return component<MemoryBridgeManager>(kArea + "BridgeManager"); }
    SceneObject& tile(int i) {
        return required(kArea + "Tiles/Tile" + (i < 10 ? "0" : "") + std::to_string(i));
    }
    int tileCount() { return int(required(kArea + "Tiles").children().size()); }
    MB_Entrance& entrance(bool sideA) {
        return component<MB_Entrance>(kArea + (sideA ? "EntranceA" : "EntranceB"));
    }
    glm::vec3 padCentre(bool sideA) {
        return required(kArea + (sideA ? "EntranceA" : "EntranceB")).position();
    }

    // What the eye sees: the tile's face standing clearly above the floor.
    bool raised(int i) { return tile(i).findChild("Face")->localPosition().y > 0.15f; }

    int sounds(const std::string& clip) { return hands.soundsStarted(clip); }

    // Pushes the movement stick toward a world direction, in the camera anchor's frame.
    void steer(glm::vec3 worldDir) { hands.steerToward(worldDir); }
    void release() { hands.release(); }

    // Walks in a straight line to a point on the ground; false if it is not reached in time.
    bool walkTo(glm::vec3 target, float tolerance = 0.12f, double maxSeconds = 12) {
        Walk walk;
        walk.near = tolerance;
        walk.maxSeconds = maxSeconds;
        if (!hands.walkTo(target, walk)) return false;
        runFor(kDt);
        return true;
    }

    // Stands on the pad until the player is frozen, then records every tile that rises, in the
    // order they rise, until the player can move again.
    std::vector<Light> watchThePath(double maxSeconds = 15) {
        std::vector<Light> seen;
        std::map<int, bool> was;
        const double end = now() + maxSeconds;
        bool frozen = false;
        while (now() < end) {
            runFor(kDt);
            frozen = frozen || player().pausePlayer;
            for (int i = 0; i < tileCount(); ++i) {
                const bool up = raised(i);
                if (up && !was[i]) seen.push_back({i, now()});
                was[i] = up;
            }
            if (frozen && !player().pausePlayer) break;
        }
        return seen;
    }

    bool neighbours(int a, int b) {
        glm::vec3 d = tile(a).position() - tile(b).position();
        return std::abs(d.x) < 2.5f && std::abs(d.z) < 2.5f;
    }

    // A way over lit tiles only, from one next to the pad to one next to the far bank, found
    // the way a player would: by looking at where the lit tiles lie.
    std::vector<int> wayAcross(const std::vector<Light>& lit, bool sideA) {
        std::vector<int> tiles;
        for (const Light& l : lit)
            tiles.push_back(l.tile);
        float nearZ = 1e9f, farZ = -1e9f;
        for (int i = 0; i < tileCount(); ++i)
            if (tile(i).getComponent<MB_Tiles>()->isTypeA == sideA) {
                nearZ = std::min(nearZ, tile(i).position().z);
                farZ = std::max(farZ, tile(i).position().z);
            }
        std::map<int, int> from;
        std::vector<int> queue;
        for (int t : tiles)
            if (std::abs(tile(t).position().z - nearZ) < 0.1f) {
                queue.push_back(t);
                from[t] = -1;
            }
        for (size_t q = 0; q < queue.size(); ++q) {
            const int t = queue[q];
            if (std::abs(tile(t).position().z - farZ) < 0.1f) {
                std::vector<int> way;
                for (int at = t; at != -1; at = from[at])
                    way.insert(way.begin(), at);
                return way;
            }
            for (int n : tiles)
                if (!from.count(n) && neighbours(t, n)) {
                    from[n] = t;
                    queue.push_back(n);
                }
        }
        return {};
    }
};

} // namespace lv::test
