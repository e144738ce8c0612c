// The fairy in the tutorial meadow: tapping the cube on the screen sends it there and back.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "companion/FairyMovement.h"
#include "companion/world/MeadowRun.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace lv::test {
namespace {

using State = FairyMovement::FairyState;

TEST(MeadowFairy, TappingTheCubeOnTheScreenSendsTheFairyThereAndBack) {
    MeadowRun run("");
    run.runTo(6.5);
    FairyMovement& fairy = *FairyMovement::Instance;
    SceneObject& cube = run.object("MeadowCube");
    const glm::vec3 cubeAt = cube.position();
    const glm::vec3 setOff = fairy.object().position();
    EXPECT_EQ(fairy.object().parent(), &run.object("Player/Dureza"));

    // A finger on the cube where the camera shows it.
    Input& input = *run.session().services().input;
    // The tap point is projected with the session's own screen size, so the test does not depend
    // on a particular resolution or camera pose.
    const glm::vec3 onScreen =
        Camera::main(run.engine())
            ->worldToScreenPoint(cubeAt, {float(input.screenWidth()), float(input.screenHeight())});
    input.touchDown(0, onScreen.x, onScreen.y);
    run.runTo(6.55);
    input.touchUp(0, onScreen.x, onScreen.y);
    run.runTo(6.6);
    ASSERT_EQ(fairy.fState, State::Action);

    // Zero stands for "not yet". The fairy is Idle before its flight as well, so home is taken
    // only once reached is set.
    double reached = 0, home = 0;
    while (run.now() < 12 && !home) {
        // One frame at a time, so that a short-lived state is not stepped over and the times are
        // exact to a frame.
        run.runTo(run.now() + MeadowRun::kFrame);
        if (!reached && fairy.fState == State::ActionReturn) reached = run.now();
        if (reached && fairy.fState == State::Idle) home = run.now();
        // Checked after reached is updated, so it covers just the way out.
        if (!reached) {
            EXPECT_EQ(fairy.object().parent(), nullptr);
        }
    }
    ASSERT_GT(reached, 0) << "the fairy never touched the cube";
    EXPECT_LT(reached - 6.6, 2.0);
    ASSERT_GT(home, 0) << "the fairy never came back";
    EXPECT_LT(glm::distance(fairy.object().position(), setOff), 0.5f);
    // Hanging from the player again may follow a little after the state turns Idle.
    run.runTo(run.now() + 0.1);
    EXPECT_EQ(fairy.object().parent(), &run.object("Player/Dureza")) << "riding along again";
    EXPECT_LT(glm::distance(cube.position(), cubeAt), 0.01f);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

} // namespace
} // namespace lv::test
