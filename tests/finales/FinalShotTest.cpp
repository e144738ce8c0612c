// The closing shot of the starlit hill, read from the trace a player's run writes: the yellow star
// set down at the goal, the hand-over to the closing camera, the star rising, and the shot's
// moments (white light, falling stars, the star taken away, the music fading, the ending) in order.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "finales/FinalHillRun.h"

namespace lv::test {
namespace {

constexpr glm::vec3 kNextToTheYellowStar{7, 0.55f, 56.8f};

const std::vector<std::string> kWatches{
    "Player:PlayerControl.pausePlayer",
    "Player/CameraAnchor:SceneObject.activeSelf",
    "VirtualCamera:SceneObject.activeSelf",
    "FinalStars:SceneObject.activeSelf",
    "FinalStars/WhiteLight:SceneObject.activeSelf",
    "FinalStars/StarParticles:SceneObject.activeSelf",
    "IT_YellowStar:SceneObject.activeSelf",
    "Summit/FinalGoal/StarPlace/Glow:SceneObject.activeSelf",
    "GameSystems:GameManager.episodeComplete",
    "GameSystems/FadeOverlays/FadeOut:SceneObject.activeSelf",
};

// Every reading of every watch in time order, and when each scene became active.
struct TraceReading {
    std::map<std::string, std::vector<std::pair<double, std::string>>> readings;
    std::map<int, double> sceneAt;
    std::vector<std::string> soundStops;

    // The first time the watch read this value, after its first reading; -1 when it never did.
    double firstTime(const std::string& watch, const std::string& value) const {
        auto it = readings.find(watch);
        if (it == readings.end()) return -1;
        for (size_t i = 1; i < it->second.size(); ++i)
            if (it->second[i].second == value) return it->second[i].first;
        return -1;
    }
};

TraceReading readTrace(const std::filesystem::path& file) {
    TraceReading r;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line);
        const double t = j["t"];
        if (j.contains("scene")) r.sceneAt.emplace(int(j["scene"]["index"]), t);
        if (j.contains("soundStop")) r.soundStops.push_back(j["soundStop"]["clip"]);
        if (j.contains("watch")) r.readings[j["watch"]].emplace_back(t, j["value"].dump());
    }
    return r;
}

TEST(FinalShot, TheGoalHandsOverToTheClosingShotWhoseMomentsComeInOrder) {
    FinalHillRun run(kWatches);
    run.placePlayer(kNextToTheYellowStar);
    ASSERT_TRUE(run.pickUp("IT_YellowStar"));
    ASSERT_TRUE(run.walkTo(kGoal, 0.4f));
    run.seconds(1);
    EXPECT_FALSE(run.player().pausePlayer) << "nothing while the star is held";
    run.tap();
    const double placed = run.now();
    run.seconds(7.5);
    const glm::vec3 resting = run.at("IT_YellowStar");
    run.seconds(6);
    const glm::vec3 risen = run.at("IT_YellowStar");
    run.seconds(22 - (run.now() - placed));
    EXPECT_EQ(run.sceneIndex(), 8);

    EXPECT_LT(resting.y, 1.5f) << "the star rests at the goal until 8 s";
    EXPECT_GT(risen.y, 4.5f) << "then rises to its place above the goal";
    EXPECT_LT(std::abs(risen.z - 70), 0.3f);

    const TraceReading r = readTrace(run.tracePath());
    const auto when = [&](const std::string& watch, const std::string& value) {
        const double t = r.firstTime(watch, value);
        return t < 0 ? -1.0 : t - placed;
    };
    // Set down in the frame of the tap's release; the frozen player is seen in the next one.
    EXPECT_NEAR(when("Player:PlayerControl.pausePlayer", "true"), 0, 0.1);
    EXPECT_NEAR(when("Player/CameraAnchor:SceneObject.activeSelf", "false"), 4, 0.1)
        << "the cameras hand over 4 s later";
    EXPECT_NEAR(when("VirtualCamera:SceneObject.activeSelf", "false"), 4, 0.1);
    EXPECT_NEAR(when("FinalStars:SceneObject.activeSelf", "true"), 4, 0.1);

    // The shot's own moments, each after the one before.
    const std::vector<std::pair<std::string, std::string>> order{
        {"FinalStars/WhiteLight:SceneObject.activeSelf", "true"},
        {"FinalStars/StarParticles:SceneObject.activeSelf", "true"},
        {"IT_YellowStar:SceneObject.activeSelf", "false"},
        {"GameSystems:GameManager.episodeComplete", "true"},
        {"GameSystems/FadeOverlays/FadeOut:SceneObject.activeSelf", "true"}};
    double last = 8;
    for (const auto& [watch, value] : order) {
        const double t = when(watch, value);
        EXPECT_GT(t, last) << watch << " becomes " << value << " after the moment before it";
        last = t;
    }
    EXPECT_EQ(when("Summit/FinalGoal/StarPlace/Glow:SceneObject.activeSelf", "false"),
              when("IT_YellowStar:SceneObject.activeSelf", "false"))
        << "the star and its glow go together";
    ASSERT_TRUE(r.sceneAt.count(8));
    EXPECT_NEAR(r.sceneAt.at(8) - placed -
                    when("GameSystems/FadeOverlays/FadeOut:SceneObject.activeSelf", "true"),
                8, 0.2)
        << "the ending loads 8 s after the screen began to fade";
    EXPECT_NE(std::find(r.soundStops.begin(), r.soundStops.end(), "StarlitTheme"), r.soundStops.end())
        << "the hill's music stops";
}

} // namespace
} // namespace lv::test
