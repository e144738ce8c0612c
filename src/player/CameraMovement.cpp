#include "player/CameraMovement.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "player/PlayerInputs.h"
#include "player/Rotations.h"

namespace lv {

void CameraMovement::describe(TypeBuilder<CameraMovement>& type) {
    type.LV_FIELD(rotSpeed).LV_FIELD(mouseTurnSpeed).LV_FIELD(dureza).LV_FIELD(touchDuration);
}

void CameraMovement::onPhysicsStep() {
    const float stick = joystickAxes(engine(), "Camera").x;
    const float keys = inputAxis(engine(), "Horizontal");
    // The joystick's part is only its sign: the camera turns as fast for a nudge as for a full push.
    turnBy((normalizedOrZero({0, stick, 0}).y + keys) * rotSpeed);
    if (keyPressedThisFrame(engine(), "c")) faceModelHeading();
}

void CameraMovement::onFrame() {
    // A drag follows the pointer frame by frame, as far as the hand moved; the paused game holds it.
    // The frame the button goes down still holds the pointer's way to where it was pressed.
    const Input* input = inputOf(engine());
    const bool dragging =
        input && input->mouseButtonHeld(kMouseTurnButton) && !input->mouseButtonPressed(kMouseTurnButton);
    if (dragging && engine().time().timeScale > 0) turnBy(input->mouseDelta().x * mouseTurnSpeed);
    if (!timeTouches(engine(), touchDuration, touch)) return;
    if (touch.phase == TouchPhase::Ended && touchDuration < kDoubleTapSeconds &&
        touch.position.y > kDoubleTapMinY)
        startSequence("singleOrDouble", singleOrDouble());
}

// Waits out the double-tap window; the tap count of the last touch seen tells a double tap.
Sequence CameraMovement::singleOrDouble() {
    co_await waitSeconds(kDoubleTapWait);
    if (touch.tapCount == 2) {
        stopSequences("singleOrDouble");
        faceModelHeading();
    }
}

void CameraMovement::faceModelHeading() {
    if (SceneObject* model = dureza.get()) object().setLocalEulerAngles(model->localEulerAngles());
}

void CameraMovement::turnBy(float degrees) {
    if (degrees != 0) object().setLocalEulerAngles(object().localEulerAngles() + glm::vec3(0, degrees, 0));
}

} // namespace lv
