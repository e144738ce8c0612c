/*
 * Checks on-screen joysticks, which turn a finger's offset from the centre into a value within the
 * unit circle. Values are read from the component or by name through the joystick registry.
 * Several sources can drive one stick, and the tests fix their rank: a scripted push beats a
 * finger, and a finger beats the keys. Fingers and keys need a frame to take effect, while pushes
 * and switching objects show at once.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {
namespace {

// "Movement" is 200 x 200 around (340, 160): radius 100. "Camera" sits on the right.
struct JoystickTest : test::UiScene, ::testing::Test {
    // The first stick keeps its default name, which is "Movement"; only the second is renamed.
    VirtualJoystick* movement = box("Movement", {-300, -200}, {200, 200})->addComponent<VirtualJoystick>();
    VirtualJoystick* camera = box("CameraStick", {300, -200}, {200, 200})->addComponent<VirtualJoystick>();
    JoystickTest() {
        camera->joystickName = "Camera";
        frame();
    }
    // Leaves the finger down, so it goes on driving the stick until the test lifts it.
    void hold(glm::vec2 p, int finger = 0) {
        input.touchDown(finger, p.x, p.y);
        frame();
    }
    void moveTo(glm::vec2 p, int finger = 0) {
        input.touchMove(finger, p.x, p.y);
        frame();
    }
};

TEST_F(JoystickTest, DeadZoneReadsZeroAndBeyondItTheOffsetOverTheRadius) {
    hold({345, 160}); // 0.05 of the radius off-centre
    EXPECT_TRUE(movement->touched());
    EXPECT_EQ(joysticks.horizontal("Movement"), 0);
    // The offset (30, -40) over the radius of 100 gives (0.3, -0.4), whose length is 0.5. Raising
    // the dead zone to 0.6 below therefore turns the same finger position into zero.
    moveTo({340 + 30, 160 - 40});
    EXPECT_FLOAT_EQ(joysticks.horizontal("Movement"), 0.3f);
    EXPECT_FLOAT_EQ(joysticks.vertical("Movement"), -0.4f);
    EXPECT_EQ(movement->knobPosition(), glm::vec2(370, 120));
    movement->deadZone = 0.6f;
    EXPECT_EQ(movement->value(), glm::vec2(0));
}

TEST_F(JoystickTest, FingerKeepsDrivingAfterLeavingTheControlUntilItLifts) {
    hold({340, 160});
    // The finger is 840 pixels above the centre; the value is cut to length 1 and the knob stops
    // one radius up, at y = 260.
    moveTo({340, 1000}); // far above, off the joystick
    EXPECT_FLOAT_EQ(joysticks.vertical("Movement"), 1) << "kept within the unit circle";
    EXPECT_EQ(movement->knobPosition(), glm::vec2(340, 260));

    hold({940, 160}, 1); // a second finger takes the camera stick
    EXPECT_TRUE(camera->touched());
    EXPECT_EQ(joysticks.vertical("Movement"), 1);

    // Each stick follows its own finger, so lifting finger 0 leaves finger 1 on the camera stick.
    input.touchUp(0, 340, 1000);
    frame();
    EXPECT_FALSE(movement->touched());
    EXPECT_EQ(joysticks.vertical("Movement"), 0);
    EXPECT_TRUE(camera->touched());
}

TEST_F(JoystickTest, FloatingBaseStartsWhereTheFingerWentDown) {
    movement->floating = true;
    // Measured from the fixed centre this point would read (0.6, 0.4). With the base moved under
    // the finger it reads zero, and 50 pixels to the right then give 50 / 100 = 0.5.
    hold({400, 200});
    EXPECT_EQ(movement->value(), glm::vec2(0));
    EXPECT_EQ(movement->baseCentre(), glm::vec2(400, 200));
    moveTo({450, 200});
    EXPECT_FLOAT_EQ(movement->horizontal(), 0.5f);
}

TEST_F(JoystickTest, KeysPushTheirJoystickUnlessAFingerDrivesIt) {
    input.keyDown("d");
    input.keyDown("w");
    input.keyDown("left");
    frame();
    // d and w together point to (1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.7071
    // on each axis.
    EXPECT_NEAR(joysticks.horizontal("Movement"), 0.7071f, 1e-4);
    EXPECT_NEAR(joysticks.vertical("Movement"), 0.7071f, 1e-4);
    EXPECT_TRUE(movement->touched());
    EXPECT_EQ(joysticks.horizontal("Camera"), 0) << "the arrows turn through the keyboard axis alone";
    EXPECT_EQ(input.axis("Horizontal"), -1) << "d walks and does not turn";

    hold({340, 110}); // straight down, half the radius
    EXPECT_EQ(movement->value(), glm::vec2(0, -0.5f)) << "the finger wins over the keys";
}

TEST_F(JoystickTest, ScriptedPushHoldsUntilReleased) {
    hold({340, 110});
    joysticks.push("Movement", {0, 1});
    EXPECT_EQ(movement->value(), glm::vec2(0, 1));
    // The finger from the start is still down, 50 pixels below the centre, so its -0.5 comes back.
    joysticks.release("Movement");
    EXPECT_EQ(movement->value(), glm::vec2(0, -0.5f));

    joysticks.push("Camera", {3, 0}); // beyond the range: kept within it
    EXPECT_EQ(camera->value(), glm::vec2(1, 0));
    EXPECT_TRUE(camera->touched());
}

TEST_F(JoystickTest, MissingOrSwitchedOffNameReadsZero) {
    EXPECT_EQ(joysticks.find("Steering"), nullptr);
    EXPECT_EQ(joysticks.horizontal("Steering"), 0);
    input.keyDown("w");
    frame();
    EXPECT_EQ(joysticks.find("Movement"), movement);
    movement->object().setActive(false);
    EXPECT_EQ(joysticks.find("Movement"), nullptr);
    EXPECT_EQ(joysticks.vertical("Movement"), 0);
    movement->object().setActive(true);
    // The w key is still held, so the stick reads it again as soon as it is on, without another
    // frame.
    EXPECT_EQ(joysticks.vertical("Movement"), 1);
}

TEST_F(JoystickTest, SwitchedOffWhileDrivenLetsGoOfTheFinger) {
    hold({340, 110});
    movement->object().setActive(false);
    movement->object().setActive(true);
    EXPECT_FALSE(movement->touched());
    // Were the finger still attached, 100 pixels below the centre would read -1.
    moveTo({340, 60});
    EXPECT_EQ(movement->value(), glm::vec2(0)) << "the old finger drives it no more";
}

} // namespace
} // namespace lv
