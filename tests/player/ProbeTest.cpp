// The five probes of a Move frame against small pieces of world built around the player far out
// of the test ground: the player stands on a 0.6 m block facing +Z, so its edge probes (0.38 m and
// more ahead) look past the block at whatever a case puts there.
#include <gtest/gtest.h>

#include "player/TestGroundRun.h"

namespace lv {
namespace {

const glm::vec3 kSpot{100, 0.5f, 100}; // the player's root; its feet at y = 0

struct ProbeCase {
    const char* name;
    void (*build)(test::TestGroundRun& run);
    bool keepsWalking;
    bool logsColliderInFront;
};

void levelGroundAhead(test::TestGroundRun& run) {
    run.addBox("Ahead", kSpot + glm::vec3(0, -1, 1), {2, 1, 1.4f});
}
void plainDropAhead(test::TestGroundRun& run) {
    run.addBox("Below", kSpot + glm::vec3(0, -2, 1), {2, 1, 1.4f});
}
// A thin piece ahead of the feet at the given height above them.
SceneObject* pieceAhead(test::TestGroundRun& run, float height, const std::string& tag, bool trigger) {
    return run.addBox("Piece", kSpot + glm::vec3(0, height - 0.5f, 0.4f), {1, 0.1f, 0.2f}, tag, trigger);
}
// Under the centre edge probe only: the side probes look past it at the ground 1 m lower.
void stripUnderTheCentre(test::TestGroundRun& run, const std::string& tag) {
    plainDropAhead(run);
    run.addBox("Strip", kSpot + glm::vec3(0, -1, 0.6f), {0.2f, 1, 0.8f}, tag);
}

class Probes : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(Probes, DecideWhetherThisFrameWalks) {
    const ProbeCase& c = GetParam();
    test::TestGroundRun run;
    run.addBox("Block", kSpot + glm::vec3(0, -1, 0), {0.6f, 1, 0.6f});
    c.build(run);
    run.placePlayer(kSpot);
    PlayerControl& player = run.player();
    player.pausePlayer = true;
    const int logsBefore = run.countLogged("collider in front");

    player.isWalking = true;
    player.CheckColliderRay();
    EXPECT_EQ(player.isWalking, c.keepsWalking);
    EXPECT_EQ(run.countLogged("collider in front") - logsBefore, c.logsColliderInFront ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Probes,
    ::testing::Values(
        ProbeCase{"LevelGroundAhead", levelGroundAhead, true, false},
        ProbeCase{"NothingBelowAtAll", [](test::TestGroundRun&) {}, true, false},
        ProbeCase{"PlainDropAhead", plainDropAhead, false, false},
        ProbeCase{"FallableDropAhead",
                  [](test::TestGroundRun& run) {
                      run.addBox("Below", kSpot + glm::vec3(0, -2, 1), {2, 1, 1.4f}, "Fallable");
                  },
                  true, false},
        ProbeCase{"LowWall",
                  [](test::TestGroundRun& run) {
                      levelGroundAhead(run);
                      pieceAhead(run, 0.05f, "", false);
                  },
                  false, true},
        ProbeCase{"LowRampOverADrop",
                  [](test::TestGroundRun& run) {
                      plainDropAhead(run);
                      pieceAhead(run, 0.05f, "Ramp", false);
                  },
                  true, false},
        ProbeCase{"RampSolidOnlyChestHigh",
                  [](test::TestGroundRun& run) {
                      levelGroundAhead(run);
                      pieceAhead(run, 0.7f, "Ramp", false);
                  },
                  false, false},
        ProbeCase{"RampVolumeChestHighOverADrop",
                  [](test::TestGroundRun& run) {
                      plainDropAhead(run);
                      pieceAhead(run, 0.7f, "Ramp", true);
                  },
                  true, false},
        ProbeCase{"LowVolumeThatIsNoRamp",
                  [](test::TestGroundRun& run) {
                      levelGroundAhead(run);
                      pieceAhead(run, 0.05f, "", true);
                  },
                  true, false},
        ProbeCase{"NearFallableUnderTheCentreSkipsTheSides",
                  [](test::TestGroundRun& run) { stripUnderTheCentre(run, "Fallable"); }, true, false},
        ProbeCase{"NearPlainGroundUnderTheCentreStillCastsTheSides",
                  [](test::TestGroundRun& run) { stripUnderTheCentre(run, ""); }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv
