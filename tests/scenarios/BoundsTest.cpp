// Nobody leaves the world: the playable scenes, walked headless along their whole rim with the
// joystick as a player would, pushing into every edge and corner.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameComponents.h"
#include "localization/LanguageManager.h"
#include "localization/UpdateCaller.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Session.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

using namespace lv;

namespace {

constexpr double kDt = 1.0 / 60.0;
// The field is 30 m square around the origin; its fences stand just inside the rim.
constexpr float kRim = 15;

// The tutorial holds the meadow's player until its pages are read.
constexpr const char* kReadTheTutorial = R"({"t": 5.3, "press": {"operation": "TutorialButton1"}}
{"t": 5.6, "press": {"operation": "TutorialButton2"}}
{"t": 5.9, "press": {"operation": "TutorialButton3"}}
)";

// Into the south-west corner, then east along the south edge, north along the east edge, west
// along the north edge (in the meadow: the foot of the terrace), south along the west edge, and
// diagonally across into the north-east corner. Times are after the walk's start.
std::string rimWalk(double start) {
    const char* legs[][2] = {{"-0.707", "-0.707"}, {"1", "0"},  {"0", "1"},
                             {"-1", "0"},          {"0", "-1"}, {"0.707", "0.707"}};
    std::string out;
    for (int i = 0; i < 6; ++i)
        out += "{\"t\": " + std::to_string(start + 7 * i) +
               ", \"joystick\": \"Movement\", \"x\": " + legs[i][0] + ", \"y\": " + legs[i][1] + "}\n";
    return out;
}

// Up the meadow's ledge onto the terrace, then north to its rim, east to its end and back west.
const std::string kTerraceRim =
    std::string(kReadTheTutorial) + R"({"t": 6.2, "joystick": "Movement", "x": 0, "y": 1}
{"t": 8.5, "touch": "down", "id": 0, "x": 640, "y": 100}
{"t": 8.55, "touch": "up", "id": 0, "x": 640, "y": 100}
{"t": 8.6, "joystick": "Movement", "release": true}
{"t": 13, "joystick": "Movement", "x": 0, "y": 1}
{"t": 16, "joystick": "Movement", "x": 1, "y": 0}
{"t": 20, "joystick": "Movement", "x": -1, "y": 0}
{"t": 27, "joystick": "Movement", "x": 0.707, "y": 0.707}
)";

struct Reach {
    float minX, maxX, minZ, maxZ; // the walk must get at least this far each way
};

struct BoundsCase {
    const char* name;
    int scene;
    std::string script;
    double seconds;
    Reach reach;
    float lowest; // the player's feet never go below this
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class Bounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(Bounds, TheWalkAlongTheRimStaysInsideTheWorld) {
    const BoundsCase& c = GetParam();
    std::string pattern = (std::filesystem::temp_directory_path() / "lv-bounds-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "input.jsonl") << c.script;

    LanguageManager::nowLoc = Location::English;
    UpdateCaller::OnUpdate.clear();
    AppOptions options;
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.dataDir = (dir / "data").string();
    options.scene = c.scene;
    options.dt = kDt;
    options.systemLanguage = "English";
    options.inputScript = (dir / "input.jsonl").string();
    {
        Session session(options, registerGameComponents);
        ASSERT_TRUE(session.start());
        Engine& e = session.engine();
        // Held, not looked up by path: the climb carries the player under the ledge for a while.
        const Handle<SceneObject> player = e.findByPath("Player");
        ASSERT_TRUE(player);
        Reach seen{0, 0, 0, 0};
        float lowest = 100;
        while (e.time().realTime < c.seconds) {
            session.frame(kDt);
            ASSERT_EQ(e.activeScene().index, c.scene)
                << "the scene restarted: the player fell out at " << e.time().realTime << " s";
            ASSERT_TRUE(player) << "at " << e.time().realTime << " s";
            const glm::vec3 p = player->position();
            ASSERT_LT(std::max(std::abs(p.x), std::abs(p.z)), kRim)
                << "past the rim at (" << p.x << ", " << p.z << ") at " << e.time().realTime << " s";
            seen = {std::min(seen.minX, p.x), std::max(seen.maxX, p.x), std::min(seen.minZ, p.z),
                    std::max(seen.maxZ, p.z)};
            lowest = std::min(lowest, p.y);
        }
        EXPECT_LT(seen.minX, c.reach.minX);
        EXPECT_GT(seen.maxX, c.reach.maxX);
        EXPECT_LT(seen.minZ, c.reach.minZ);
        EXPECT_GT(seen.maxZ, c.reach.maxZ);
        EXPECT_GT(lowest, c.lowest) << "the player dropped off something";
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Bounds,
    ::testing::Values(
        BoundsCase{
            "TutorialMeadowField", 3, kReadTheTutorial + rimWalk(6.2), 48, {-13.5f, 13.5f, -13.5f, 9}, 0.4f},
        BoundsCase{"TutorialMeadowTerrace", 3, kTerraceRim, 30, {-13.5f, 13.5f, 1, 13.5f}, 0.4f}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

} // namespace
