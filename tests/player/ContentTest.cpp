// The player as content builds it, in every scene that holds one: every piece the controller
// needs is there, and walking, stepping and landing raise no warning (animation parameters,
// event operations and sound clips all resolve).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "player/LandTrigger.h"
#include "player/TestGroundRun.h"
#include "support/CaseNames.h"

namespace lv {
namespace {

class PlayableScene : public ::testing::TestWithParam<int> {};

TEST_P(PlayableScene, HoldsAPlayerThatWalksWithoutAWarning) {
    test::TestGroundRun run({}, GetParam() < 0 ? test::testGroundIndex() : GetParam());
    PlayerControl& player = run.player();
    EXPECT_TRUE(player.joystick && player.cameraAnchor && player.landTrigger && player.frontRayPos);
    EXPECT_FALSE(player.landTrigger->activeSelf()) << "it landed on ground at its start";
    player.pausePlayer = false; // as the tutorial's last page leaves it
    const float from = run.playerObject().position().z;
    run.push("Movement", {0, 1});
    std::set<size_t> voices; // footsteps start and end over the music
    for (int i = 0; i < 60; ++i) {
        run.frames(1);
        voices.insert(run.session().services().audio->voiceCount());
    }
    EXPECT_GT(run.playerObject().position().z - from, 4.5f);
    EXPECT_EQ(player.anim->currentStateName(), "Walk");
    EXPECT_GE(voices.size(), 2u);
    EXPECT_THAT(run.problems(), ::testing::IsEmpty());
}

// The playable placeholders the flow relies on (3 the tutorial, 5 and 7 the shortcuts' targets),
// and the test ground.
INSTANTIATE_TEST_SUITE_P(BuildList, PlayableScene, ::testing::Values(3, 4, 5, 7, -1),
                         lv::test::caseNames([](int index) {
                             return index < 0 ? std::string("TestGround") : "Scene" + std::to_string(index);
                         }));

} // namespace
} // namespace lv
