// Walking in the test ground: the stick moves the player at walkSpeed in the camera anchor's frame,
// and the probes stop it at the wall and at a plain drop but let it down onto "Fallable" ground
// and up the ramp.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

// Whole physics steps of full camera push for a quarter turn at rotSpeed 3.6.
constexpr int kWalkQuarterTurn = 25;

struct WalkCase {
    const char* name;
    int cameraSteps;
    glm::vec2 stick;
    glm::vec3 direction; // of the walk, in the world; zero for no walk at all
};

class WalkDirection : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkDirection, MovesAtWalkSpeedAlongTheCameraAnchorsAxes) {
    const WalkCase& c = GetParam();
    test::TestGroundRun run;
    run.turnCamera(c.cameraSteps);
    run.push("Movement", c.stick);
    run.frames(2); // Idle hands over to Move, whose first frame moves
    ASSERT_EQ(run.player().pState, PlayerState::Move);
    const glm::vec3 from = run.playerObject().position();
    run.frames(30);
    const glm::vec3 moved = run.playerObject().position() - from;
    const glm::vec3 expected = c.direction * run.player().walkSpeed * float(30 * run.dt());
    EXPECT_NEAR(moved.x, expected.x, 1e-3f);
    EXPECT_NEAR(moved.y, 0, 0.04f) << "at most settling into the collision margin";
    EXPECT_NEAR(moved.z, expected.z, 1e-3f);
    EXPECT_FLOAT_EQ(run.player().anim->getFloat("moveSpeed"), glm::length(c.direction));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WalkDirection,
    ::testing::Values(WalkCase{"Forward", 0, {0, 1}, {0, 0, 1}},
                      WalkCase{"ForwardAfterAQuarterTurn", kWalkQuarterTurn, {0, 1}, {1, 0, 0}},
                      WalkCase{"RightAfterAHalfTurn", 2 * kWalkQuarterTurn, {1, 0}, {-1, 0, 0}},
                      WalkCase{"ANudgeWalksAsFastAsAFullPush", 0, {0.3f, 0}, {1, 0, 0}},
                      WalkCase{"InsideTheDeadZoneStaysInMoveWithoutMoving", 0, {0, 0.05f}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Walking, KeepsItsSpeedWhenFramesOutnumberPhysicsSteps) {
    AppOptions fast;
    fast.dt = 1.0 / 144; // most frames have no physics step
    test::TestGroundRun run(fast);
    run.push("Movement", {0, 1});
    run.frames(2);
    // Frames whose physics step has just carried out every move asked for before them.
    auto frameWithAStep = [&] {
        const uint64_t steps = run.engine().time().physicsSteps;
        int frames = 0;
        while (run.engine().time().physicsSteps == steps) {
            run.frames(1);
            ++frames;
        }
        return frames;
    };
    frameWithAStep();
    const float from = run.playerObject().position().z;
    run.frames(140);
    const int frames = 140 + frameWithAStep();
    EXPECT_NEAR(run.playerObject().position().z - from, run.player().walkSpeed * frames * fast.dt, 1e-3f);
}

TEST(Walking, TheModelTurnsTowardTheStickAndKeepsFacingItOnceReleased) {
    test::TestGroundRun run;
    run.push("Movement", {1, 0});
    run.seconds(0.3);
    run.release("Movement");
    run.frames(3);
    const glm::vec3 facing = run.player().dureza->forward();
    EXPECT_NEAR(facing.x, 1, 1e-3f);
    EXPECT_NEAR(facing.z, 0, 1e-3f);
    EXPECT_EQ(run.player().pState, PlayerState::Idle);
    EXPECT_EQ(run.player().targetDir, glm::vec3(1, 0, 0));
}

struct StopCase {
    const char* name;
    int cameraSteps;
    double seconds;
    // Checks where the walk ended, given the final position.
    void (*check)(const glm::vec3& at, const test::TestGroundRun& run);
};

class WalkInto : public ::testing::TestWithParam<StopCase> {};

TEST_P(WalkInto, StopsOrGoesOnAsTheProbesSay) {
    const StopCase& c = GetParam();
    test::TestGroundRun run;
    run.turnCamera(c.cameraSteps);
    run.push("Movement", {0, 1});
    run.seconds(c.seconds);
    run.release("Movement");
    run.seconds(1);
    c.check(run.playerObject().position(), run);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WalkInto,
    ::testing::Values(StopCase{"TheNorthWallStopsItShortOfTouching", 0, 2.5,
                               [](const glm::vec3& at, const test::TestGroundRun& run) {
                                   EXPECT_GT(at.z, 5.5f);
                                   EXPECT_LT(at.z, 6 - 0.25f - 0.05f);
                                   EXPECT_TRUE(run.logged("collider in front"));
                               }},
                      StopCase{"ThePlainDropEastStopsItAtTheEdge", kWalkQuarterTurn, 2.5,
                               [](const glm::vec3& at, const test::TestGroundRun& run) {
                                   EXPECT_GT(at.x, 5.3f);
                                   EXPECT_LT(at.x, 6.0f);
                                   EXPECT_NEAR(at.y, 0.5f, 0.01f);
                                   EXPECT_FALSE(run.logged("collider in front"));
                               }},
                      StopCase{"TheFallableDropWestLetsItDownOntoTheMeadow", 3 * kWalkQuarterTurn, 1.8,
                               [](const glm::vec3& at, const test::TestGroundRun&) {
                                   EXPECT_LT(at.x, -7.0f);
                                   EXPECT_NEAR(at.y, -1.0f, 0.01f);
                               }},
                      StopCase{"TheRampSouthTakesItUpOntoTheTerrace", 2 * kWalkQuarterTurn, 2.1,
                               [](const glm::vec3& at, const test::TestGroundRun&) {
                                   EXPECT_LT(at.z, -9.6f);
                                   EXPECT_NEAR(at.y, 2.0f, 0.01f);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv
