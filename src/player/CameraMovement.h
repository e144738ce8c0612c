#pragma once
// On the camera anchor (the player's child that the main camera hangs from): turns it about its
// vertical axis with the "Camera" joystick or the "Horizontal" axis, once per physics step, or by
// dragging with the right mouse button held, and swings it behind the model's facing on the key C
// or a double tap high on the screen.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace lv {

class CameraMovement : public Component {
    LV_COMPONENT(CameraMovement)
    static constexpr double kDoubleTapSeconds = 0.25;
    static constexpr float kDoubleTapMinY = 400; // pixels from the bottom edge
    static constexpr double kDoubleTapWait = 0.3;

    static constexpr int kMouseTurnButton = 1; // right: the left button plays a finger

    float rotSpeed = 3.6f;        // degrees per physics step at any push of the camera joystick
    float mouseTurnSpeed = 0.25f; // degrees per pixel of a right-button drag
    Handle<SceneObject> dureza;
    lv::Touch touch;
    double touchDuration = 0;

    void onPhysicsStep() override;
    void onFrame() override;

private:
    Sequence singleOrDouble();
    void faceModelHeading();
    void turnBy(float degrees);
};

} // namespace lv
