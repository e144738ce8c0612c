#pragma once
// The player's root component: the state machine, tap classification, walking with the obstacle
// and edge probes, ledge climbing, and the flags through which the rest of the game freezes the
// player, asks about carried items and turns the camera. One per scene, reached as Instance.
//
// The frame step (onFrame), in this order:
//   1. HoldDropItem, also while the player is frozen;
//   2. with pausePlayer set: "isClimbing" = false, "moveSpeed" = 0, and nothing else runs;
//   3. Touch (tap classification);
//   4. the body of the current state: Idle, Move or Ledge. A state change made there shows in
//      the next frame.
//
// What the player's object must hold (content): a Rigidbody on the root, an Animator on the root
// or a child, the model "Dureza", the camera anchor, the five probe points, the landing detector
// and a collider tagged "LedgeTrigger". None of it is checked here: a missing piece is a content
// error, and a hook that reaches for it is stopped and logged by the engine.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "flow/PausablePlayer.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "player/PlayerState.h"

namespace lv {

class Animator;
class Collider;
class Rigidbody;
class VirtualJoystick;

class PlayerControl : public Component, public PausablePlayer {
    LV_COMPONENT(PlayerControl)
    static Handle<PlayerControl> Instance;

    // The layer the front probes look through: the player's own colliders live on it.
    static constexpr int kPlayerLayer = 13;
    static constexpr double kTapSeconds = 0.2;
    static constexpr double kTapScreenFraction = 0.4;
    static constexpr double kClimbSeconds = 3.83;
    static constexpr float kFrontProbeLength = 0.15f;
    static constexpr float kEdgeProbeLength = 100;

    // --- Walking.
    float walkSpeed = 5;
    bool isWalking = false;
    glm::vec3 targetMoveAmount{0}; // in the camera anchor's local axes
    glm::vec3 targetDir{0};        // last non-zero joystick direction (h, 0, v)
    Handle<Rigidbody> rb;
    Handle<Animator> anim;
    Handle<SceneObject> dureza;
    Handle<VirtualJoystick> joystick;
    Handle<SceneObject> cameraAnchor;

    // --- Ledges.
    bool ledgeJumpClick = false;
    bool isLedge = false;
    Handle<SceneObject> ledge;
    Handle<SceneObject> landTrigger;
    bool isCoroutineStarted = false;
    float currentTime = 0; // seconds in the current Ledge state

    // --- Taps.
    double touchDuration = 0;
    lv::Touch touch;
    bool singleTap = false;

    PlayerState pState = PlayerState::Idle;

    // --- Probe points; their own forward and up axes give the probe directions.
    Handle<SceneObject> frontRayPos;
    Handle<SceneObject> frontRayPosHigh;
    Handle<SceneObject> cliffRayPos;
    Handle<SceneObject> cliffRayPosRight;
    Handle<SceneObject> cliffRayPosLeft;
    float cliffDistance = 0.5f;

    // --- Written by items, carrying and dialogue zones.
    Handle<SceneObject> currentNearItem;
    bool nearItem = false;
    Handle<SceneObject> currentHoldingItem;
    bool holdingItem = false;
    bool pausePlayer = false;
    bool nearNPC = false;

    // The player goes first among a scene's objects, so that screens created with the scene
    // (the tutorial) find Instance set.
    int creationOrder() const override { return -100; }
    void onCreate() override;
    void onBegin() override;
    void onFrame() override;
    // The body stops touching a carried or nearby item: it may tilt again (see PlayerCarrying.cpp).
    void onContactEnd(Collider& other) override;
    // The menus freeze the player through this.
    void setPausePlayer(bool paused) override { pausePlayer = paused; }

    // Straightens the model and the camera anchor after the player was put somewhere new.
    void ResetPlayerPosition();
    // Pitch and roll of the camera anchor to zero, keeping its yaw; back at the root's origin.
    void ResetCameraAnchor();
    // Requests a climb when inside a ledge zone (for controls and animation events).
    void LedgeJump();

    // Tells a picked-up item's own components (IItemActive) that it was picked up.
    void ItemActive(SceneObject& item);

    // The parts of the frame step, public so that tests can drive one at a time.
    // Picks up the item within reach, or drops the carried one, on a tap or a right click.
    void HoldDropItem();
    void Touch();
    void Idle();
    void Move();
    void CheckColliderRay();
    void Ledge();
    void LedgePrep();
    Sequence LedgeClimb();

private:
    bool rightClickedThisFrame() const;
    void requestLedgeJumpOnClick();
    void turnModelTowardTargetDir();
    void moveBody(const glm::vec3& worldVelocity);
    // Something solid right under the body's lowest point.
    bool groundBelow() const;

    void stopMoving() { hasPendingTarget_ = false; }
    // Standing, the body grips with the friction content gave it; walking, it glides.
    void setGliding(bool gliding);

    // A move asked for in a frame that no physics step followed is still pending; the next
    // frame's move starts from its target, so the walk keeps its speed at any frame rate.
    glm::vec3 pendingTarget_{0};
    uint64_t stepsAtMove_ = 0;
    bool hasPendingTarget_ = false;
    // How fast the walking body falls (negative: down) while nothing is under it; see moveBody.
    float fallSpeed_ = 0;
    float gripFriction_ = -1; // the body's own friction, read when it first glides
};

} // namespace lv
