// Climbing the ledge at the foot of the ground's west face, from the meadow below: a short tap low
// on the screen inside the zone climbs onto the ground above in 3.83 s; other taps do nothing.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

// Counted in physics steps, not degrees: at the camera's rotSpeed of 3.6 a step, 25 steps make 90
// degrees, so a forward push then walks east.
constexpr int kQuarterTurn = 25;

// Walks east across the meadow to the ledge zone and stops there, the stick still held.
void walkToTheLedge(test::TestGroundRun& run) {
    run.placePlayer({-8, -1, 0});
    run.turnCamera(kQuarterTurn);
    run.push("Movement", {0, 1});
    run.seconds(1);
    // A failed ASSERT returns from this helper only and the calling test runs on, so look at this
    // failure first when several are reported.
    ASSERT_TRUE(run.player().isLedge);
}

struct TapCase {
    const char* name;
    float heightFraction;
    int heldFrames; // the finger shows for one frame more than this
    bool climbs;
};

class TapInTheLedgeZone : public ::testing::TestWithParam<TapCase> {};

// The stick is still held from the walk, which is why the line expected in the log is the moving
// player's and not the idle one's.
TEST_P(TapInTheLedgeZone, ClimbsOnlyForAShortTapLowOnTheScreen) {
    const TapCase& c = GetParam();
    test::TestGroundRun run;
    walkToTheLedge(run);
    run.tap(c.heightFraction, c.heldFrames);
    run.frames(2);
    EXPECT_EQ(run.player().pState == PlayerState::Ledge, c.climbs);
    EXPECT_EQ(run.logged("Moving Player Pressed Ledge Jump"), c.climbs);
}

// At the default 1/60 s a frame, 5 held frames plus the lifting one last 0.1 s, under the 0.2 s
// limit of a tap; 15 plus one last 0.27 s. The heights lie just either side of the 40 % line.
INSTANTIATE_TEST_SUITE_P(Table, TapInTheLedgeZone,
                         ::testing::Values(TapCase{"ShortAndLow", 0.39f, 5, true},
                                           TapCase{"AboveFortyPercent", 0.41f, 5, false},
                                           TapCase{"HeldTooLong", 0.39f, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LedgeClimb, CarriesThePlayerOntoTheUpperFloorAndReturnsToIdleAfter383Seconds) {
    test::TestGroundRun run;
    walkToTheLedge(run);
    run.release("Movement");
    run.tap(0.2f, 3);
    EXPECT_TRUE(run.logged("Idle Player Pressed Ledge Jump"));
    // The time limit keeps a climb that never starts from hanging the test; the checks below fail
    // instead.
    while (run.player().pState != PlayerState::Ledge && run.time() < 10)
        run.frames(1);
    const double start = run.time();
    run.frames(1);
    PlayerControl& player = run.player();
    EXPECT_EQ(run.playerObject().parent(), &run.object("LedgeAnchor")) << "hangs from the ledge's parent";
    EXPECT_TRUE(player.rb->isKinematic);

    while (player.pState == PlayerState::Ledge && run.time() < start + 10)
        run.frames(1);
    // The loop sees the end only at a frame boundary, hence the tolerance of one and a half
    // frames, 0.025 s.
    EXPECT_NEAR(run.time() - start, 3.83, 1.5 * run.dt()) << "the climb takes 3.83 s";
    run.seconds(1);
    const glm::vec3 at = run.playerObject().position();
    // The ground's west face is at x = -6 and the body reaches 0.25 m to each side, so the root
    // must be past -5.75.
    EXPECT_GT(at.x, -6 + 0.25f) << "the whole body is over the upper floor";
    EXPECT_NEAR(at.y, 0.5f, 0.02f) << "standing on it";
    EXPECT_EQ(run.playerObject().parent(), nullptr);
    EXPECT_FALSE(player.rb->isKinematic);
}

TEST(LedgeClimb, ASecondTapDuringTheClimbChangesNothing) {
    test::TestGroundRun run;
    walkToTheLedge(run);
    run.release("Movement");
    run.tap(0.2f, 3);
    run.seconds(1.5);
    ASSERT_EQ(run.player().pState, PlayerState::Ledge);
    run.tap(0.2f, 3);
    EXPECT_FALSE(run.player().ledgeJumpClick);
    // The second tap comes about 1.6 s into the climb. Had it started the climb over, the player
    // would stay in Ledge until about 5.4 s; this wait ends at about 4.6 s, past the 3.83 s of a
    // single climb.
    run.seconds(3);
    EXPECT_EQ(run.player().pState, PlayerState::Idle) << "the climb ends on time";
}

TEST(LedgeZone, APulledBackStickNeitherClaimsThePlayerNorTakesItsRequest) {
    test::TestGroundRun run;
    walkToTheLedge(run);
    PlayerControl& player = run.player();
    player.pausePlayer = true; // the body stays in the zone whatever the stick says
    // The walk has already set isLedge, so it is cleared by hand to let a new claim by the zone
    // show. The request is set by hand too, in place of a tap.
    player.isLedge = false;
    player.ledgeJumpClick = true;
    run.push("Movement", {0, -1});
    run.seconds(0.2);
    EXPECT_FALSE(player.isLedge);
    EXPECT_TRUE(player.ledgeJumpClick) << "the request waits";
    EXPECT_NE(player.pState, PlayerState::Ledge);

    run.release("Movement");
    run.frames(2);
    EXPECT_FALSE(player.ledgeJumpClick);
    EXPECT_EQ(player.pState, PlayerState::Ledge) << "taken at the first step with the stick not pulled back";
}

TEST(LedgeZone, ATapOutsideAnyZoneOnlyLogs) {
    test::TestGroundRun run;
    run.placePlayer({-8, -1, 0});
    run.tap(0.2f, 3);
    EXPECT_TRUE(run.logged("Idle Player Pressed Ledge Jump"));
    // The request must not be kept: a stored one would start a climb as soon as the walk below
    // reaches the zone.
    EXPECT_FALSE(run.player().ledgeJumpClick);
    run.turnCamera(kQuarterTurn);
    run.push("Movement", {0, 1});
    run.seconds(1.5);
    EXPECT_TRUE(run.player().isLedge);
    EXPECT_NE(run.player().pState, PlayerState::Ledge) << "walking into a zone starts no climb";
}

} // namespace
} // namespace lv
