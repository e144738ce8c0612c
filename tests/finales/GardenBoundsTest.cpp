// Nobody leaves the music garden: the player is set down just inside every stretch of its border,
// at the seams between the areas and in the corners, and pushes outward for a while.
#include "finales/GardenRun.h"

namespace lv::test {
namespace {

struct Edge {
    const char* name;
    glm::vec3 start;
    glm::vec2 push; // joystick, with the camera looking north
};

class GardenBounds : public ::testing::TestWithParam<Edge> {};

TEST_P(GardenBounds, PushingOutwardKeepsThePlayerInTheWorld) {
    GardenRun run;
    const Edge& e = GetParam();
    run.placePlayer(e.start);
    run.push(e.push);
    run.seconds(2.5);
    run.release();
    run.seconds(0.5);
    const glm::vec3 at = run.playerAt();
    EXPECT_GT(at.x, -14.9f);
    EXPECT_LT(at.x, 14.9f);
    EXPECT_GT(at.z, -9.9f);
    EXPECT_LT(at.z, 149.9f);
    EXPECT_GT(at.y, 0.3f) << "still standing on the ground";
    EXPECT_EQ(run.sceneIndex(), 5);
}

std::vector<Edge> edges() {
    std::vector<Edge> out{
        {"SouthWest", {-12, 0.55f, -8}, {-0.7f, -0.7f}},
        {"South", {0, 0.55f, -8}, {0, -1}},
        {"SouthEast", {12, 0.55f, -8}, {0.7f, -0.7f}},
        {"NorthWest", {-12, 0.55f, 147}, {-0.7f, 0.7f}},
        {"North", {3, 0.55f, 147}, {0, 1}},
        {"NorthEast", {12, 0.55f, 147}, {0.7f, 0.7f}},
    };
    // Both sides of every area, and the seams where two areas meet.
    static const std::vector<std::pair<std::string, float>> along{
        {"StartGarden", 0}, {"GardenToMelody", 10}, {"Melody", 25}, {"MelodyToPending", 40},
        {"Pending", 70},    {"PendingToFog", 105},  {"Fog", 118},   {"FogToHorn", 130},
        {"Horn", 140}};
    static std::vector<std::string> names;
    names.reserve(along.size() * 2);
    for (const auto& [name, z] : along) {
        names.push_back("West" + name);
        out.push_back({names.back().c_str(), {-12, 0.55f, z}, {-1, 0}});
        names.push_back("East" + name);
        out.push_back({names.back().c_str(), {12, 0.55f, z}, {1, 0}});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Outline, GardenBounds, ::testing::ValuesIn(edges()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv::test
