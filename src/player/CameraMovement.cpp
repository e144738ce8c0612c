#include "player/CameraMovement.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "player/PlayerInputs.h"
#include "player/Rotations.h"

namespace lv {

void CameraMovement::describe(TypeBuilder<CameraMovement>& type) {
    type.LV_FIELD(rotSpeed).LV_FIELD(dureza).LV_FIELD(touchDuration);
}

void CameraMovement::onPhysicsStep() {
    const float stick = joystickAxes(engine(), "Camera").x;
    const float keys = inputAxis(engine(), "Horizontal");
    // The joystick's part is only its sign: the camera turns as fast for a nudge as for a full push.
    const glm::vec3 turn = (normalizedOrZero({0, stick, 0}) + glm::vec3(0, keys, 0)) * rotSpeed;
    object().setLocalEulerAngles(object().localEulerAngles() + turn);
    if (keyPressedThisFrame(engine(), "c")) faceModelHeading();
}

void CameraMovement::onFrame() {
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

} // namespace lv
