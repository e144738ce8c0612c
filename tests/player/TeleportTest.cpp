// The scene pieces that move the player: the false bridge on the terrace that sends it back to
// StartPosition, the goal zone, and the anchor that settles onto the body below it.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/FalseBridge.h"
#include "player/Goal.h"
#include "player/MovementAnchor.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

// The effect is already due for removal while it plays, so findChild no longer sees it.
int effectsOn(const SceneObject& player) {
    // Walks the direct children and adds one for each match, so a second effect started by mistake
    // shows up as 2.
    int n = 0;
    for (const SceneObject* child : player.children())
        n += child->name() == "TeleportEffect";
    return n;
}

// Up the ramp and onto the false bridge; returns once the bridge has the player.
FalseBridge& walkOntoTheBridge(test::TestGroundRun& run) {
    auto& bridge = *run.object("FalseBridge").getComponent<FalseBridge>();
    run.turnCamera(50); // south
    run.push("Movement", {0, 1});
    // Stops at the first frame in which the bridge has left Idle, so the caller's clock starts
    // within a frame of the touch. The time limit ends the loop if the walk misses the bridge.
    while (bridge.tState == FalseBridge::TeleportState::Idle && run.time() < 10)
        run.frames(1);
    run.release("Movement");
    return bridge;
}

TEST(FalseBridge, DrawsThePlayerInAndPutsItBackAtTheStartAboutOneSecondLater) {
    test::TestGroundRun run;
    FalseBridge& bridge = walkOntoTheBridge(run);
    ASSERT_EQ(bridge.tState, FalseBridge::TeleportState::In);
    // Timing starts here, at the frame that saw the touch, and the arrival, the return to Idle and
    // the end of the effect are all reckoned from it.
    const double touched = run.time();
    const glm::vec3 start = run.object("StartPosition").position();
    run.frames(2);
    EXPECT_TRUE(run.player().anim->getBool("isFloat"));
    // Arrival is judged by distance, within 5 cm of the start, because the player is moved there
    // over time and may not land on the exact point.
    while (glm::distance(run.playerObject().position(), start) > 0.05f && run.time() < touched + 5)
        run.frames(1);
    EXPECT_NEAR(run.time() - touched, 1.0, 3 * run.dt()) << "drawn in for 0.5 s, then put back for 0.5 s";
    EXPECT_EQ(bridge.tState, FalseBridge::TeleportState::Out);
    EXPECT_EQ(effectsOn(run.playerObject()), 1);

    // By now about 1.6 s have passed since the touch, so the bridge is done while the effect is
    // still running. The 2.5 s below bring it to about 4.1 s, well past the effect's 3 s.
    run.seconds(0.6);
    EXPECT_EQ(bridge.tState, FalseBridge::TeleportState::Idle);
    EXPECT_FALSE(run.player().anim->getBool("isFloat"));
    run.seconds(2.5);
    EXPECT_EQ(effectsOn(run.playerObject()), 0) << "the effect lasts 3 s";
}

TEST(FalseBridge, TouchingItAgainDuringTheJumpRestartsTheDrawButNotTheEffect) {
    test::TestGroundRun run;
    FalseBridge& bridge = walkOntoTheBridge(run);
    while (bridge.tState != FalseBridge::TeleportState::While && run.time() < 10)
        run.frames(1);
    // One more frame in While before the second touch, so that it falls after the jump was asked
    // for.
    run.frames(1);
    // Calls the contact handler directly with the player's collider, since the player is being
    // moved by the bridge and can't be walked into it again at a chosen moment.
    bridge.onContactBegin(*run.playerObject().getComponent<Collider>());
    EXPECT_EQ(bridge.tState, FalseBridge::TeleportState::In);
    const double touched = run.time();
    while (bridge.tState == FalseBridge::TeleportState::In && run.time() < touched + 1)
        run.frames(1);
    EXPECT_EQ(bridge.tState, FalseBridge::TeleportState::Out) << "the jump already asked for still happens";
    // A fresh draw takes 0.5 s, so leaving In sooner shows that the pending jump ended it and not
    // the new draw running out.
    EXPECT_LT(run.time() - touched, 0.5) << "before the new draw would have ended";
    EXPECT_EQ(effectsOn(run.playerObject()), 1);
}

TEST(Goal, CountsEveryColliderInsideAndRemembersThePlayersBodyOnceFull) {
    test::TestGroundRun run;
    Goal& goal = *run.object("Goal").getComponent<Goal>();
    run.placePlayer(run.object("Goal").position() + glm::vec3(0, -0.2f, 0));
    // placePlayer lets half a second pass inside the zone, so time has already been counted before
    // the wait below.
    ASSERT_GT(goal.currentTime, 0);
    // The player brings its body and four volumes: the goal fills five times faster than the clock.
    run.seconds(goal.stayTime / 4);
    // A quarter of stayTime counted by five colliders adds 1.25 times stayTime, enough to fill the
    // goal by itself. With one collider counted, the wait would add only a quarter.
    EXPECT_GT(goal.currentTime, goal.stayTime);
    EXPECT_EQ(goal.rb.get(), run.player().rb.get());

    // Gravity and the float are put into the wrong state by hand, so the checks after the move
    // prove that leaving a full goal restores both.
    run.player().rb->useGravity = false;
    run.player().anim->setBool("isFloat", true);
    run.placePlayer({0, 0.55f, 0});
    EXPECT_TRUE(run.player().rb->useGravity);
    EXPECT_FALSE(run.player().anim->getBool("isFloat"));
}

// The half second that placePlayer spends in the zone counts about 2.5 s over five colliders, so
// this case holds only while stayTime is longer than that. A goal left early has no body
// remembered, which is why rb must be empty.
TEST(Goal, LeavingBeforeItIsFullOnlyEndsTheFloat) {
    test::TestGroundRun run;
    Goal& goal = *run.object("Goal").getComponent<Goal>();
    run.placePlayer(run.object("Goal").position() + glm::vec3(0, -0.2f, 0));
    run.player().anim->setBool("isFloat", true);
    run.placePlayer({0, 0.55f, 0});
    EXPECT_FALSE(run.player().anim->getBool("isFloat"));
    EXPECT_FALSE(goal.rb);
    const float kept = goal.currentTime;
    run.placePlayer(run.object("Goal").position() + glm::vec3(0, -0.2f, 0));
    EXPECT_GT(goal.currentTime, kept) << "earlier visits count on";
}

TEST(MovementAnchor, SettlesTowardTheBodyBelowStandingAwayFromIt) {
    test::TestGroundRun run;
    SceneObject& lantern = run.object("HangingLantern");
    const glm::vec3 from = lantern.position();
    run.seconds(3);
    const glm::vec3 at = lantern.position();
    EXPECT_LT(at.y, from.y);
    EXPECT_FLOAT_EQ(at.x, from.x);
    EXPECT_FLOAT_EQ(at.z, from.z);
    // The direction from the boulder's centre to the lantern; a dot product of 1 with the
    // lantern's up means the two line up.
    const glm::vec3 away = glm::normalize(at - run.object("Boulder").position());
    EXPECT_NEAR(glm::dot(lantern.up(), away), 1, 1e-4f);
    EXPECT_LT(lantern.getComponent<MovementAnchor>()->velocity.y, 0);
}

TEST(MovementAnchor, WithNothingBelowNeitherTurnsNorMoves) {
    test::TestGroundRun run;
    SceneObject* lone = run.engine().createObject("Lone");
    lone->setPosition({300, 5, 300});
    // A turn other than the default, so that an anchor resetting the rotation would be noticed.
    lone->setEulerAngles({0, 30, 0});
    auto* anchor = lone->addComponent<MovementAnchor>();
    const glm::quat turned = lone->rotation();
    run.seconds(1);
    // Compared exactly, with no tolerance: even a tiny drift over the second counts as movement.
    EXPECT_EQ(lone->position(), glm::vec3(300, 5, 300));
    EXPECT_EQ(lone->rotation(), turned);
    EXPECT_EQ(anchor->velocity, glm::vec3(0));
}

} // namespace
} // namespace lv
