#include "player/PlayerControl.h"
#include "platform/content/Registry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/VirtualJoystick.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerInputs.h"
#include "player/PlayerReferences.h"
#include "player/Rotations.h"

namespace lv {

void PlayerControl::describe(TypeBuilder<PlayerControl>& type) {
    type.LV_FIELD(walkSpeed)
        .LV_FIELD(isWalking)
        .LV_FIELD(targetMoveAmount)
        .LV_FIELD(targetDir)
        .LV_FIELD(rb)
        .LV_FIELD(anim)
        .LV_FIELD(dureza)
        .LV_FIELD(joystick)
        .LV_FIELD(cameraAnchor)
        .LV_FIELD(ledgeJumpClick)
        .LV_FIELD(isLedge)
        .LV_FIELD(ledge)
        .LV_FIELD(touchDuration)
        .LV_FIELD(singleTap)
        .LV_FIELD(pState)
        .LV_FIELD(landTrigger)
        .LV_FIELD(frontRayPos)
        .LV_FIELD(frontRayPosHigh)
        .LV_FIELD(cliffRayPos)
        .LV_FIELD(cliffRayPosRight)
        .LV_FIELD(cliffRayPosLeft)
        .LV_FIELD(cliffDistance)
        .LV_FIELD(currentNearItem)
        .LV_FIELD(nearItem)
        .LV_FIELD(currentHoldingItem)
        .LV_FIELD(holdingItem)
        .LV_FIELD(pausePlayer)
        .LV_FIELD(isCoroutineStarted)
        .LV_FIELD(currentTime)
        .LV_FIELD(nearNPC)
        .LV_OP(ResetPlayerPosition)
        .LV_OP(ResetCameraAnchor)
        .LV_OP(LedgeJump);
}

Handle<PlayerControl> PlayerControl::Instance;

namespace {
constexpr float kModelTurnFactor = 0.4f;
constexpr int kRightMouseButton = 1;
// How fast a walking body on the ground is asked down into it (the ground stops it).
constexpr float kPressSpeed = 0.5f;
} // namespace

void PlayerControl::onCreate() {
    if (!Instance) Instance = this;
}

void PlayerControl::onBegin() {
    rb = object().getComponent<Rigidbody>();
    anim = object().getComponentInChildren<Animator>();
    pState = PlayerState::Idle;
    dureza = engine().find("Dureza");
    reportMissingReferences(*this);
}

void PlayerControl::onFrame() {
    HoldDropItem();
    if (pausePlayer) {
        setAnimatorBool(anim, "isClimbing", false);
        setAnimatorFloat(anim, "moveSpeed", 0);
        return;
    }
    Touch();
    switch (pState) {
    case PlayerState::Idle:
        Idle();
        break;
    case PlayerState::Move:
        Move();
        break;
    case PlayerState::Ledge:
        Ledge();
        break;
    }
}

// Carrying is built with the items; the frame step already calls it where it belongs.
void PlayerControl::Touch() {
    if (!timeTouches(engine(), touchDuration, touch)) {
        singleTap = false;
        return;
    }
    const Input* input = inputOf(engine());
    // The lower part of the screen is for the player; the upper part belongs to the camera's
    // double tap.
    const bool low = double(touch.position.y) < kTapScreenFraction * double(input->screenHeight());
    if (touch.phase == TouchPhase::Ended && touchDuration < kTapSeconds && low && !uiHasSelection(engine())) {
        singleTap = true;
        log("Single Touch Initiated");
    }
}

void PlayerControl::Idle() {
    pState = PlayerState::Idle;
    // Whatever a climb changed (parent, kinematic body, root motion) is undone here, every frame.
    stopAllSequences();
    if (object().parent()) object().setParent(nullptr, true);
    if (Rigidbody* body = rb.get()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->rotationLock = RotationLock::All;
    }
    setGliding(false);
    if (Animator* a = anim.get()) a->applyRootMotion = false;
    isCoroutineStarted = false;
    isWalking = false;
    stopMoving();
    setAnimatorBool(anim, "isClimbing", false);
    setAnimatorFloat(anim, "moveSpeed", 0);

    if (joystick && joystick->touched()) {
        pState = PlayerState::Move;
        if (Rigidbody* body = rb.get()) body->rotationLock = RotationLock::YawOnly;
    }
    if (singleTap) {
        log("Idle Player Pressed Ledge Jump");
        if (isLedge) ledgeJumpClick = true;
    }
    requestLedgeJumpOnClick();
}

void PlayerControl::Move() {
    if (Rigidbody* body = rb.get()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    setGliding(true);
    isWalking = true;

    const glm::vec2 stick = joystickAxes(engine(), "Movement");
    const glm::vec3 d = normalizedOrZero(glm::vec3(stick.x, 0, stick.y));
    // Speed does not follow how far the stick is pushed: any push walks at walkSpeed.
    targetMoveAmount = d * walkSpeed;

    CheckColliderRay();
    if (isWalking && cameraAnchor)
        moveBody(cameraAnchor->transformDirection(targetMoveAmount));
    else
        stopMoving();
    if (d != glm::vec3(0)) targetDir = d;
    turnModelTowardTargetDir();
    setAnimatorFloat(anim, "moveSpeed", glm::length(d));

    if (!joystick || !joystick->touched()) pState = PlayerState::Idle;
    requestLedgeJumpOnClick();
    if (singleTap) {
        log("Moving Player Pressed Ledge Jump");
        if (isLedge) ledgeJumpClick = true;
    }
}

// movePosition lands a dynamic body exactly on its target and gives it back the velocity it had,
// so on its own it would hold the body's height for as long as the player walks, off an edge too.
// The target therefore also goes down: over ground a little, so the body keeps pressing on what
// it walks on (and touches it, as a body standing there would), and with nothing under the body
// as far as gravity would have it fall.
void PlayerControl::moveBody(const glm::vec3& worldVelocity) {
    Rigidbody* body = rb.get();
    if (!body) return;
    const float dt = float(engine().time().frameTime());
    const uint64_t steps = engine().time().physicsSteps;
    const bool pending = hasPendingTarget_ && steps == stepsAtMove_;
    const PhysicsWorld* world = engine().service<PhysicsWorld>();
    if (!world || !body->useGravity)
        fallSpeed_ = 0;
    else if (groundBelow())
        fallSpeed_ = -kPressSpeed;
    else
        fallSpeed_ = (hasPendingTarget_ ? fallSpeed_ : body->velocity().y) + world->gravity().y * dt;
    const glm::vec3 from = pending ? pendingTarget_ : object().position();
    pendingTarget_ = from + (worldVelocity + glm::vec3(0, fallSpeed_, 0)) * dt;
    stepsAtMove_ = steps;
    hasPendingTarget_ = true;
    body->movePosition(pendingTarget_);
}

// The walk carries the body through movePosition, which the physics turns into a velocity for one
// step; friction against that velocity would slow the walk and, while only the vertical axis is
// locked, tip the body over.
void PlayerControl::setGliding(bool gliding) {
    Collider* body = object().getComponent<Collider>();
    if (!body || body->isTrigger) return;
    if (gripFriction_ < 0) gripFriction_ = body->friction;
    body->friction = gliding ? 0 : gripFriction_;
}

void PlayerControl::turnModelTowardTargetDir() {
    SceneObject* model = dureza.get();
    if (!model || !cameraAnchor) return;
    // The joystick's direction is read in the camera anchor's frame, so the model faces it there.
    const glm::quat goal = lookRotation(targetDir) * cameraAnchor->localRotation();
    model->setLocalRotation(nlerp(model->localRotation(), goal, kModelTurnFactor));
}

bool PlayerControl::rightClickedThisFrame() const {
    const Input* input = inputOf(engine());
    return input && input->mouseButtonPressed(kRightMouseButton);
}

void PlayerControl::requestLedgeJumpOnClick() {
    if (rightClickedThisFrame() && isLedge) ledgeJumpClick = true;
}

void PlayerControl::LedgeJump() {
    if (isLedge) ledgeJumpClick = true;
}

void PlayerControl::ResetPlayerPosition() {
    if (SceneObject* model = dureza.get()) model->setLocalRotation(glm::quat(1, 0, 0, 0));
    if (SceneObject* a = cameraAnchor.get()) a->setLocalRotation(glm::quat(1, 0, 0, 0));
}

void PlayerControl::ResetCameraAnchor() {
    SceneObject* a = cameraAnchor.get();
    if (!a) return;
    a->setLocalEulerAngles({0, a->localEulerAngles().y, 0});
    a->setLocalPosition(glm::vec3(0));
}

} // namespace lv
