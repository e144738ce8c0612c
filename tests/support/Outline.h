#pragma once
// Walking into a level's border: the player set down just inside it and pushing outward for a
// while must stay in the world, on its feet. A level's edges are its corners at both ends and
// both sides of every stretch along the way.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

namespace lv::test {

struct Edge {
    std::string name;
    glm::vec3 start;
    glm::vec2 push; // joystick, with the camera looking north
};

// The level's corners and middle at its south and north ends (x = 0 and x = 3), then west and east
// of every stretch ("West<name>", "East<name>") at the given z, pushing straight out.
inline std::vector<Edge> outlineEdges(float southZ, float northZ,
                                      const std::vector<std::pair<std::string, float>>& stretches) {
    std::vector<Edge> out{
        {"SouthWest", {-12, 0.55f, southZ}, {-0.7f, -0.7f}},
        {"South", {0, 0.55f, southZ}, {0, -1}},
        {"SouthEast", {12, 0.55f, southZ}, {0.7f, -0.7f}},
        {"NorthWest", {-12, 0.55f, northZ}, {-0.7f, 0.7f}},
        {"North", {3, 0.55f, northZ}, {0, 1}},
        {"NorthEast", {12, 0.55f, northZ}, {0.7f, 0.7f}},
    };
    for (const auto& [name, z] : stretches) {
        out.push_back({"West" + name, {-12, 0.55f, z}, {-1, 0}});
        out.push_back({"East" + name, {12, 0.55f, z}, {1, 0}});
    }
    return out;
}

// Sets the player down at the edge, pushes outward for 2.5 s, lets go for 0.5 s; where it ends.
template <class Run> glm::vec3 pushOutward(Run& run, const Edge& e) {
    run.placePlayer(e.start);
    run.push(e.push);
    run.seconds(2.5);
    run.release();
    run.seconds(0.5);
    return run.playerAt();
}

// Still over the ground's rectangle (x and z strictly inside) and standing on it.
inline void expectOnTheGround(const glm::vec3& at, float minX, float maxX, float minZ, float maxZ) {
    EXPECT_GT(at.x, minX);
    EXPECT_LT(at.x, maxX);
    EXPECT_GT(at.z, minZ);
    EXPECT_LT(at.z, maxZ);
    EXPECT_GT(at.y, 0.3f) << "still standing on the ground";
}

inline std::string edgeName(const ::testing::TestParamInfo<Edge>& info) {
    return info.param.name;
}

} // namespace lv::test
