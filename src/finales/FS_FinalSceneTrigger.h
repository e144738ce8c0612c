#pragma once
// The final goal of the last scene. An object whose name contains "Yellow" entering the goal's
// volume is remembered for good (a later one replaces it); the first frame after that in which
// the player's hands are empty starts the finale, wherever the item was let go: the player is
// frozen and, 4 s later, the player's camera rig and the scene's virtual camera give way to the
// closing shot (finalStars), whose animation does the rest (FS_WhiteScreen). From 8 s on the item
// rises toward finalPos, by speed x 0.001 of the remaining way every frame. Nothing here ever
// releases the player.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Collider;

class FS_FinalSceneTrigger : public Component {
    LV_COMPONENT(FS_FinalSceneTrigger)
    static constexpr double kCameraDelay = 4;
    static constexpr float kRiseAfter = 8;
    static constexpr float kSpeedScale = 0.001f;

    Handle<SceneObject> finalPos;
    Handle<SceneObject> cameraController;
    Handle<SceneObject> vcamera;
    Handle<SceneObject> finalStars;
    float speed = 10;

    void onTriggerEnter(Collider& other) override;
    void onFrame() override;

private:
    bool keystoneIn = false;
    bool isOnce = false;
    Handle<SceneObject> yelloStar;
    float currentTime = 0;

    Sequence CameraMove();
    void rise(SceneObject& item);
};

} // namespace lv
