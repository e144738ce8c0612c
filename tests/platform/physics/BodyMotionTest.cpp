/*
 * Checks how rigid bodies move: movePosition on dynamic and kinematic bodies, riding on a parent,
 * rotation locks, placement from code, drag and switching isKinematic. The tests build objects
 * with the fixture's helpers, advance the world with steps() and compare the result with values
 * worked out for a step of 0.02 s and a gravity of 9.81. RotationLocks repeats one impact under
 * each lock and keeps the greatest spin seen.
 */
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

namespace lv::test {
namespace {

using BodyMotion = PhysicsTest;

// Calls movePosition from the body's own physics hook, as player movement does.
class Mover : public Component {
public:
    glm::vec3 target{0};
    bool active = true;
    void onPhysicsStep() override {
        if (active) getComponent<Rigidbody>()->movePosition(target);
    }
};

TEST_F(BodyMotion, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    SceneObject* ball = this->ball("Ball", {0, 5, 0}, 0.25f);
    Rigidbody* rb = body(ball);
    // Gives the ball a velocity worth keeping, about -9.81 * 0.02 = -0.196 along y. The checks
    // below also show that gravity is left out of the step that carries out the move.
    steps(1);
    const glm::vec3 before = rb->velocity();
    rb->movePosition({1, 5, 2});
    steps(1);
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(ball->position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, before.y, 1e-5f) << "the move lends the velocity for one step only";
}

TEST_F(BodyMotion, MovePositionIntoAWallStopsAtTheWall) {
    box("Wall", {0, 1, 2}, {4, 2, 0.2f});
    SceneObject* player = capsule("Player", {0, 1, 0});
    Rigidbody* rb = body(player);
    // With gravity off and rotation locked, only the mover and the wall act on the capsule.
    rb->useGravity = false;
    rb->rotationLock = RotationLock::All;
    auto* mover = player->addComponent<Mover>();
    // Covering these 6 m in one step means 300 m/s, so a body tested only at its end position
    // would skip the 0.2 m thick wall.
    mover->target = {0, 1, 6}; // four metres past the wall, in one step
    steps(1);
    // The wall's face is at 1.9 and the capsule's radius 0.3; the first step may leave it
    // slightly embedded, later steps push it out.
    EXPECT_LT(player->position().z, 1.9f - 0.3f + 0.1f);
    // The body has to travel up to the wall; refusing the whole move would leave it at 0.
    EXPECT_GT(player->position().z, 1.0f);
    // The mover keeps pressing towards its target during these steps, so the capsule must settle
    // at 1.9 - 0.3 = 1.6 against that push.
    steps(20);
    EXPECT_NEAR(player->position().z, 1.6f, 0.02f);
}

TEST_F(BodyMotion, KinematicMovePositionArrivesAfterTheStep) {
    SceneObject* lift = box("Lift", {0, 0, 0}, {2, 0.2f, 2});
    Rigidbody* rb = body(lift, true);
    steps(1);
    rb->movePosition({0, 0.5f, 0});
    // The call only sets the goal, and the next step carries it out. Covering 0.5 m in 0.02 s then
    // reads as 25 m/s.
    EXPECT_EQ(lift->position().y, 0.0f);
    steps(1);
    EXPECT_NEAR(lift->position().y, 0.5f, 1e-6f);
    EXPECT_NEAR(rb->velocity().y, 0.5f / 0.02f, 1e-2f) << "kinematic velocity follows from the move";
}

TEST_F(BodyMotion, CarriedBodyFollowsItsCarrierWithoutVelocityAndFallsWhenDetached) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* player = capsule("Player", {0, 1, 0});
    Rigidbody* carrier = body(player);
    carrier->useGravity = false;
    carrier->rotationLock = RotationLock::All;
    SceneObject* gem = box("Gem", {0, 0, 0}, {0.3f, 0.3f, 0.3f});
    Rigidbody* gemBody = body(gem);
    gem->setParent(player, false);
    gem->setLocalPosition({0, 0.5f, 0.6f});
    carrier->setVelocity({1, 0, 0});
    // 30 steps are 0.6 s, which takes the carrier 0.6 m along x at 1 m/s. The gem keeps its local
    // offset, so its height is 1 + 0.5 = 1.5.
    steps(30);
    EXPECT_TRUE(gemBody->isCarried());
    EXPECT_NEAR(player->position().x, 0.6f, 0.02f);
    EXPECT_NEAR(gem->position().x, player->position().x, 1e-4f);
    EXPECT_NEAR(gem->position().y, 1.5f, 1e-4f) << "no gravity while carried";
    EXPECT_EQ(gemBody->velocity(), glm::vec3(0));

    gem->setParent(nullptr);
    EXPECT_FALSE(gemBody->isCarried());
    const glm::vec3 dropped = gem->position();
    // 60 steps are 1.2 s, while the fall of 1.35 m takes about 0.52 s. The floor's top is at 0, so
    // the gem rests at half its height, 0.15. Had it kept the carrier's 1 m/s, it would drift
    // about half a metre while falling.
    steps(60);
    EXPECT_NEAR(gem->position().y, 0.15f, 0.02f) << "falls to the floor";
    EXPECT_NEAR(gem->position().x, dropped.x, 0.05f) << "keeps no velocity from the ride";
}

// A tall box hit high and off-centre by a heavy ball, so that it would both tip and turn.
struct LockCase {
    RotationLock lock;
    bool tips;  // may spin about horizontal axes
    bool turns; // may spin about the vertical axis
};

// Gives the suite its test names, which must hold only letters, digits and underscores and differ
// from each other.
std::string lockName(RotationLock lock) {
    switch (lock) {
    case RotationLock::YawOnly:
        return "YawOnly";
    case RotationLock::All:
        return "All";
    case RotationLock::None:
        break;
    }
    return "None";
}

// PhysicsTest already brings in testing::Test, so this adds only the parameter interface;
// TestWithParam would bring in a second Test base.
class RotationLocks : public PhysicsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RotationLocks, HoldUnderAGlancingImpact) {
    SceneObject* target = box("Target", {0, 1, 0}, {1, 2, 1});
    Rigidbody* rb = body(target);
    rb->useGravity = false;
    rb->rotationLock = GetParam().lock;
    const glm::quat start = target->rotation();
    // Hits 0.8 above the box's centre, which makes it tip, and 0.45 to the side, which makes it
    // turn. The gap to its face is 2.5 - 0.2 = 2.3 m, crossed at 0.4 m per step, so the hit comes
    // at about the sixth of the 30 steps.
    SceneObject* shot = ball("Shot", {-3, 1.8f, 0.45f}, 0.2f);
    Rigidbody* shotBody = body(shot);
    shotBody->useGravity = false;
    shotBody->mass = 5;
    shotBody->setVelocity({20, 0, 0});
    // Peaks over all steps, since a look at the end alone could miss a spin that had already died
    // down.
    float tipping = 0, turning = 0;
    for (int i = 0; i < 30; ++i) {
        steps(1);
        const glm::vec3 w = rb->angularVelocity();
        tipping = std::max({tipping, std::abs(w.x), std::abs(w.z)});
        turning = std::max(turning, std::abs(w.y));
    }
    ASSERT_GT(target->position().x, 0.05f) << "the shot must land";
    EXPECT_EQ(tipping > 0.1f, GetParam().tips) << tipping;
    EXPECT_EQ(turning > 0.1f, GetParam().turns) << turning;
    // The 0.1 above only tells spinning from not spinning; a locked vertical axis must show
    // practically no spin at all.
    if (!GetParam().turns) {
        EXPECT_LT(turning, 1e-6f);
    }
    if (!GetParam().tips && !GetParam().turns) {
        // q and -q are the same rotation, so the absolute value of the dot product is 1 when
        // nothing has turned.
        EXPECT_GT(std::abs(glm::dot(target->rotation(), start)), 1.0f - 1e-6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, RotationLocks,
                         ::testing::Values(LockCase{RotationLock::None, true, true},
                                           LockCase{RotationLock::YawOnly, true, false},
                                           LockCase{RotationLock::All, false, false}),
                         [](const auto& info) { return lockName(info.param.lock); });

TEST_F(BodyMotion, PlacementFromCodeTeleportsADynamicBody) {
    SceneObject* crate = box("Crate", {0, 10, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate);
    steps(10);
    const float fallSpeed = rb->velocity().y;
    // Moves the body but keeps its velocity. The next step first adds gravity and then moves:
    // about -1.96 - 0.196 = -2.16 m/s, times 0.02 s, puts the crate some 0.043 below 20.
    crate->setPosition({4, 20, 0});
    steps(1);
    EXPECT_NEAR(crate->position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(crate->position().y, 20.0f + (fallSpeed - 9.81f * 0.02f) * 0.02f, 1e-4f);
}

TEST_F(BodyMotion, DragDividesTheVelocityEachStep) {
    SceneObject* puck = ball("Puck", {0, 0, 0}, 0.2f);
    Rigidbody* rb = body(puck);
    rb->useGravity = false;
    rb->drag = 2;
    rb->setVelocity({10, 0, 0});
    steps(25);
    // Each step divides by 1 + 2 * 0.02 = 1.04, so 25 steps leave about 3.75. Continuous decay
    // would give 3.68, which the tolerance tells apart.
    EXPECT_NEAR(rb->velocity().x, 10.0f / std::pow(1.0f + 2 * 0.02f, 25.0f), 1e-3f);
}

TEST_F(BodyMotion, SwitchingKinematicAtRunTime) {
    SceneObject* crate = box("Crate", {0, 10, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate, true);
    steps(10);
    EXPECT_EQ(crate->position().y, 10.0f);
    rb->isKinematic = false;
    // Ten steps of free fall cover about 0.22 m, enough to pass below 9.9.
    steps(10);
    EXPECT_LT(crate->position().y, 9.9f);
    // The crate is falling at nearly 2 m/s here; becoming kinematic must stop it at once, hence
    // the exact comparison below.
    rb->isKinematic = true;
    const float held = crate->position().y;
    steps(10);
    EXPECT_EQ(crate->position().y, held);
}

} // namespace
} // namespace lv::test
