// Water: footsteps splash inside volumes whose names hold "Water", and walking into the WaterFall
// fades the screen out and starts the scene again 5 s later.
#include <gtest/gtest.h>

#include "player/PlayerSound.h"
#include "player/TestGroundRun.h"
#include "player/WaterFall.h"

namespace lv {
namespace {

// Far out of the test ground, so the volumes a test builds here are the only ones around the
// player.
const glm::vec3 kDrySpot{100, 0.5f, 100};

struct NameCase {
    const char* name;
    bool isWater;
};

class WaterVolumeName : public ::testing::TestWithParam<NameCase> {};

TEST_P(WaterVolumeName, CountsWhenItHoldsWaterWithACapitalW) {
    test::TestGroundRun run;
    // The floor is 1 m thick around y = -0.5, so its top is at 0 and the player's root rests at
    // 0.5.
    run.addBox("Floor", kDrySpot + glm::vec3(0, -1, 0), {4, 1, 4});
    run.addBox(GetParam().name, kDrySpot, {2, 2, 2}, "", true);
    run.placePlayer(kDrySpot);
    EXPECT_EQ(PlayerSound::Instance->isWater, GetParam().isWater);
    EXPECT_EQ(run.logged("ISINWATER"), GetParam().isWater);
}

// The matching names hold the word at the start, end and middle; the others differ from it only in
// case. The names also become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, WaterVolumeName,
                         ::testing::Values(NameCase{"WaterEdge", true}, NameCase{"DeepWater", true},
                                           NameCase{"LilyWaterPond", true}, NameCase{"waterfront", false},
                                           NameCase{"WATER", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Being in the water is a flag, not a count of volumes, so one exit clears it whatever else still
// surrounds the player.
TEST(Water, LeavingOneOfTwoOverlappingVolumesCountsAsLeavingTheWater) {
    test::TestGroundRun run;
    run.addBox("Floor", kDrySpot + glm::vec3(0, -1, 0), {8, 1, 8});
    run.addBox("PondWater", kDrySpot, {6, 2, 6}, "", true);
    run.addBox("StreamWater", kDrySpot, {1.5f, 2, 1.5f}, "", true);
    run.placePlayer(kDrySpot);
    ASSERT_TRUE(PlayerSound::Instance->isWater);
    // The stream reaches 0.75 m from the spot and the pond 3 m, so a body 0.25 m to each side of x
    // + 2 is clear of the first and within the second.
    run.placePlayer(kDrySpot + glm::vec3(2, 0, 0)); // out of the stream, still in the pond
    EXPECT_FALSE(PlayerSound::Instance->isWater);
    EXPECT_TRUE(run.logged("OUTOFWATER"));
}

TEST(Water, TheMeadowPondSplashesAndTheWaterFallRestartsTheScene5SecondsLater) {
    test::TestGroundRun run;
    run.placePlayer({-8, -1, 0});
    run.turnCamera(75); // west
    run.push("Movement", {0, 1});
    run.seconds(0.6);
    EXPECT_TRUE(PlayerSound::Instance->isWater) << "in ShallowWater";

    SceneObject& fadeOut = run.object("FadeOverlays/FadeOut");
    while (!fadeOut.activeSelf() && run.time() < 10)
        run.frames(1);
    ASSERT_TRUE(fadeOut.activeSelf()) << "walked into the WaterFall";
    const double fell = run.time();
    // The scene is loaded again under the same index, so only the generation tells the new one
    // from the old.
    const int generation = run.engine().activeScene().generation;
    while (run.engine().activeScene().generation == generation && run.time() < fell + 10)
        run.frames(1);
    EXPECT_NEAR(run.time() - fell, 5.0, 2 * run.dt()) << "the scene restarts 5 s after the fall";
    EXPECT_TRUE(run.logged("reset button activated"));
    EXPECT_EQ(run.engine().activeScene().index, test::testGroundIndex());
    run.frames(2);
    // playerObject looks the player up again here, which matters because the restart has replaced
    // the scene's objects; fadeOut above belongs to the old scene and must not be used after the
    // loop.
    EXPECT_NEAR(run.playerObject().position().x, 0, 1e-3f) << "back at the start";
}

} // namespace
} // namespace lv
