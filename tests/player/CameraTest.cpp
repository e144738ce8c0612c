// The follow camera: the camera joystick turns the anchor by rotSpeed per physics step whatever
// its deflection, the arrow keys turn it at the same rate (D only walks), a right-button drag turns it
// with the pointer, and the key C or a double tap high on the screen swings the anchor to the model's
// heading.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Euler.h"
#include "player/Billboard.h"
#include "player/CameraMovement.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

// The angle is local, so it is measured against the anchor's parent, not the world.
float anchorYaw(const test::TestGroundRun& run) {
    return run.player().cameraAnchor->localEulerAngles().y;
}

// Turns the model a quarter right by walking a moment, then stands still.
void faceRight(test::TestGroundRun& run) {
    // Only the model turns. The anchor's yaw stays at 0, which lets the tests below tell a swing
    // to the model's heading (about 90) from no swing.
    run.push("Movement", {1, 0});
    run.seconds(0.3);
    run.release("Movement");
    run.frames(2);
}

struct TurnCase {
    const char* name;
    float deflection;
    // Signed: a push to the left gives a negative step.
    float degreesPerStep;
};

class CameraJoystick : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CameraJoystick, TurnsByRotSpeedPerPhysicsStepWhateverItsDeflection) {
    const TurnCase& c = GetParam();
    test::TestGroundRun run;
    run.turnCamera(10, c.deflection);
    // Ten steps make 36 degrees for both 1 and 0.3. For -0.3 they make -36, and wrapDegrees puts
    // that in the range in which the anchor's angle is read back.
    EXPECT_NEAR(anchorYaw(run), wrapDegrees(10 * c.degreesPerStep), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraJoystick,
                         ::testing::Values(TurnCase{"Full", 1, 3.6f}, TurnCase{"Nudge", 0.3f, 3.6f},
                                           TurnCase{"NudgeLeft", -0.3f, -3.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraJoystick, AnInputScriptPushesItByName) {
    test::TempFolder folder{"lv-camera-script"};
    const std::string script = (folder.path() / "turn.input").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run below reads it.
    std::ofstream(script) << "{\"t\": 0.5, \"joystick\": \"Camera\", \"x\": 1, \"y\": 0}\n"
                             "{\"t\": 0.7, \"joystick\": \"Camera\", \"release\": true}\n";
    AppOptions options;
    options.inputScript = script;
    test::TestGroundRun run(options);
    run.seconds(1);
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
    // The tolerance is just over one step of 3.6 degrees, since the script's times need not line
    // up with physics steps.
    EXPECT_NEAR(anchorYaw(run), 10 * 3.6f, 3.7f) << "a fifth of a second: about ten physics steps";
}

TEST(CameraKeys, TheArrowKeyTurnsAtTheJoysticksRateAndDOnlyWalks) {
    test::TestGroundRun run;
    // The turn is counted in physics steps, so the test waits on the step counter and not on a
    // number of frames. Running one frame at a time stops it at ten steps; an extra step would add
    // 3.6 degrees and break the tight tolerance.
    const uint64_t steps = run.engine().time().physicsSteps;
    run.input().keyDown("right"); // the "Horizontal" axis only
    while (run.engine().time().physicsSteps < steps + 10)
        run.frames(1);
    run.input().keyUp("right");
    EXPECT_NEAR(anchorYaw(run), 10 * 3.6f, 1e-3f);
    run.input().keyDown("d");
    // The same starting count is used, so this waits for ten more steps. The anchor must still
    // stand at the 36 degrees left by the arrow key.
    while (run.engine().time().physicsSteps < steps + 20)
        run.frames(1);
    run.input().keyUp("d");
    EXPECT_NEAR(anchorYaw(run), 10 * 3.6f, 1e-3f) << "d walks sideways without turning";
}

TEST(CameraMouse, ARightButtonDragTurnsWithThePointerAndALeftDragDoesNot) {
    test::TestGroundRun run;
    Input& input = run.input();
    // The pointer is placed and the button pressed before a frame runs, so the drag starts from x
    // = 900 and the jump to that point does not count as turning.
    input.mouseMove(900, 300);
    input.mouseButton(1, true);
    run.frames(1);
    for (int i = 0; i < 4; ++i) {
        input.mouseMove(900 + 40.0f * float(i + 1), 300);
        run.frames(1);
    }
    EXPECT_NEAR(anchorYaw(run), 160 * 0.25f, 1e-3f) << "160 pixels to the right";
    // The pointer goes from 1060 back to 980, which is 80 pixels from the start of the drag: 80 *
    // 0.25 = 20 degrees.
    input.mouseMove(980, 300);
    run.frames(1);
    EXPECT_NEAR(anchorYaw(run), 80 * 0.25f, 1e-3f) << "and 80 back";
    // Release and move fall in the same frame. If the move still counted, its 220 pixels would add
    // 55 degrees.
    input.mouseButton(1, false);
    input.mouseMove(1200, 300);
    run.frames(1);
    EXPECT_NEAR(anchorYaw(run), 20, 1e-3f) << "released: the pointer moves alone";

    input.mouseButton(0, true); // the left button plays a finger (the movement stick, a tap)
    // 200 pixels to the left would take away 50 degrees if the left button turned the camera.
    input.mouseMove(1000, 300);
    run.frames(1);
    input.mouseButton(0, false);
    run.frames(1);
    EXPECT_NEAR(anchorYaw(run), 20, 1e-3f);
}

TEST(CameraMouse, APausedGameHoldsTheDrag) {
    test::TestGroundRun run;
    run.engine().setTimeScale(0);
    run.input().mouseMove(600, 300);
    run.input().mouseButton(1, true);
    run.frames(1);
    // Without the pause these 200 pixels would turn the anchor by 50 degrees.
    run.input().mouseMove(800, 300);
    run.frames(1);
    EXPECT_NEAR(anchorYaw(run), 0, 1e-3f);
}

TEST(CameraKeys, CSwingsTheAnchorBehindTheModel) {
    test::TestGroundRun run;
    faceRight(run);
    run.input().keyDown("c");
    run.frames(3);
    // Two checks are needed: this one ties the anchor to the model exactly, but would also hold if
    // neither had turned. The next shows that the model did turn, loosely because its heading
    // comes from a short walk.
    EXPECT_NEAR(anchorYaw(run), run.player().dureza->localEulerAngles().y, 1e-3f);
    EXPECT_NEAR(anchorYaw(run), 90, 1);
}

TEST(CameraTaps, ADoubleTapHighOnTheScreenSnapsAfterTheWaitAndASingleOneDoesNot) {
    test::TestGroundRun run;
    faceRight(run);
    run.tap(0.9f, 3);
    // Long enough for the first tap's wait to run out, so the two taps that follow form a pair of
    // their own.
    run.seconds(0.4);
    EXPECT_NEAR(anchorYaw(run), 0, 1e-3f) << "a single tap";

    run.tap(0.9f, 3);
    run.frames(2);
    run.tap(0.9f, 3);
    EXPECT_NEAR(anchorYaw(run), 0, 1e-3f) << "not before the wait";
    run.seconds(0.35);
    EXPECT_NEAR(anchorYaw(run), 90, 1);
}

TEST(CameraTaps, ATapAtOrBelow400PixelsOrTooLongStartsNoWait) {
    test::TestGroundRun run;
    auto& camera = *run.player().cameraAnchor->getComponent<CameraMovement>();
    // The limit is exclusive: 400 starts nothing and 401 does. The three taps share one run, so
    // each of the first two must leave no wait running, or the last check could pass because of an
    // earlier tap.
    run.tapAt({640, 400}, 3);
    EXPECT_FALSE(camera.isSequenceRunning("singleOrDouble"));
    run.frames(1);
    run.tap(0.9f, 20);
    EXPECT_FALSE(camera.isSequenceRunning("singleOrDouble"));
    run.frames(1);
    run.tapAt({640, 401}, 3);
    EXPECT_TRUE(camera.isSequenceRunning("singleOrDouble"));
}

TEST(CameraAnchor, ResetKeepsOnlyTheYawAndReturnsToTheRootsOrigin) {
    test::TestGroundRun run;
    PlayerControl& player = run.player();
    player.pausePlayer = true;
    // All three angles and the position are set, so that dropping 12 and 7, keeping 40 and
    // clearing the position can each be seen.
    player.cameraAnchor->setLocalEulerAngles({12, 40, 7});
    player.cameraAnchor->setLocalPosition({1, 2, 3});
    player.ResetCameraAnchor();
    const glm::vec3 e = player.cameraAnchor->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 40, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_EQ(player.cameraAnchor->localPosition(), glm::vec3(0));

    player.ResetPlayerPosition();
    // ResetPlayerPosition goes further and clears the 40 degrees of yaw as well. glm::quat takes w
    // first, so (1, 0, 0, 0) is no rotation.
    EXPECT_EQ(player.cameraAnchor->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(player.dureza->localRotation(), glm::quat(1, 0, 0, 0));
}

TEST(Billboard, FollowsTheCamerasBearingWithoutTilting) {
    test::TestGroundRun run;
    SceneObject* sign = run.engine().createObject("Sign");
    sign->setPosition({4, 0.5f, 6});
    sign->addComponent<lv::Billboard>();
    run.frames(2);
    const glm::vec3 toCamera = run.object("Player/CameraAnchor/MainCamera").position() - sign->position();
    // Only x and z are compared, each pair normalised after y is dropped, because the camera and
    // the sign may differ in height. A dot product of 1 means that the sign's forward axis points
    // towards the camera.
    const glm::vec3 facing = sign->forward();
    EXPECT_NEAR(facing.y, 0, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)),
                         glm::normalize(glm::vec2(toCamera.x, toCamera.z))),
                1, 1e-3f);
}

} // namespace
} // namespace lv
