/*
 * Drives the fairy as a three-state machine that onFrame dispatches on fState. A tap found by
 * castTapRay starts the outward flight, and trigger contacts in onTriggerEnter switch it to the
 * return leg and back to idle. No distance test ends a flight: without a contact with a tagged
 * object the fairy keeps easing towards its target. The onGo flag is shared with
 * FairyReturnPosition, which stops following the start marker while it is set.
 */
#include "companion/FairyMovement.h"
#include "platform/content/Registry.h"

#include "companion/RequiredReferences.h"
#include "companion/SphericalLerp.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerControl.h"

namespace lv {

void FairyMovement::describe(TypeBuilder<FairyMovement>& type) {
    type.LV_FIELD(hasItem)
        .LV_FIELD(onGo)
        .LV_FIELD(parent)
        .LV_FIELD(targetPosition)
        .LV_FIELD(startPosition)
        .LV_FIELD(returnPosition)
        .LV_FIELD(followSpeed)
        .LV_FIELD(fState)
        .LV_OP(Idle)
        .LV_OP(Action)
        .LV_OP(Retrun);
}

namespace {
// The player's own volumes (its body, the item sensor around it) are invisible: a tap on a cube
// beside the player must reach the cube, not the sensor that surrounds both.
constexpr uint32_t kTapRayLayers = kDefaultRaycastLayers & ~layerBit(PlayerControl::kPlayerLayer);
} // namespace

// The first fairy created claims Instance, and later ones leave it alone while it is still valid.
void FairyMovement::onCreate() {
    if (!Instance) Instance = this;
}

void FairyMovement::onBegin() {
    fState = FairyState::Idle;
    requireReferences(*this, {{"parent", bool(parent)},
                              {"startPosition", bool(startPosition)},
                              {"returnPosition", bool(returnPosition)}});
}

void FairyMovement::onFrame() {
    switch (fState) {
    case FairyState::Idle:
        Idle();
        break;
    case FairyState::Action:
        Action();
        break;
    case FairyState::ActionReturn:
        Retrun();
        break;
    }
}

void FairyMovement::Idle() {
    hasItem = false;
    onGo = false;
    object().setParent(parent.get(), true);
    // Refreshed every idle frame, so the marker holds the fairy's latest resting place when a
    // flight begins.
    startPosition->setPosition(object().position());
    setHoverAnimation(true);
    castTapRay();
}

void FairyMovement::castTapRay() {
    const Input* input = engine().service<Input>();
    Camera* camera = Camera::main(engine());
    if (!camera) camera = Camera::current(engine());
    if (!input || !camera) return;

    // A finger takes precedence over the mouse; with several fingers down only the first is read.
    const bool touching = input->touchCount() > 0;
    const glm::vec2 point = touching ? input->touch(0).position : input->mousePosition();
    ray = camera->screenPointToRay(point, {float(input->screenWidth()), float(input->screenHeight())});

    // The mouse counts when pressed, a finger when lifted, so a touch selects what lies under the
    // point of release.
    const bool tapped =
        input->mouseButtonPressed(0) || (touching && input->touch(0).phase == TouchPhase::Ended);
    if (!tapped) return;

    PhysicsWorld* world = engine().service<PhysicsWorld>();
    if (!world) return;
    const auto hit = world->raycast(ray.origin, ray.direction, kTapRayLength, kTapRayLayers);
    // A miss is recorded too, as an empty TapHit, so hitInfo does not keep an older tap's
    // collider.
    hitInfo = hit ? TapHit{Handle<Collider>(hit->collider), hit->point, hit->distance} : TapHit{};
    if (!hit || !hit->collider->object().compareTag("Item")) return;

    startPosition->setPosition(object().position());
    // Copied once at the tap: an item that moves afterwards is not followed.
    targetPosition = hit->collider->object().position();
    fState = FairyState::Action;
}

void FairyMovement::Action() {
    onGo = true;
    leaveAnchor();
    flyTowards(targetPosition);
}

void FairyMovement::Retrun() {
    hasItem = true;
    leaveAnchor();
    flyTowards(returnPosition->position());
}

void FairyMovement::leaveAnchor() {
    object().setParent(nullptr, true);
    setHoverAnimation(false);
}

// Moves a share of the remaining way, measured afresh from the current position each frame, so the
// steps shrink near the target. With followSpeed 0.05 and a frame of 0.02 s the share is 0.001.
void FairyMovement::flyTowards(const glm::vec3& target) {
    const float share = followSpeed * float(engine().time().frameTime());
    object().setPosition(sphericalLerp(object().position(), target, share));
}

void FairyMovement::setHoverAnimation(bool on) {
    if (Animator* hover = getComponent<Animator>()) hover->setEnabled(on);
}

void FairyMovement::onTriggerEnter(Collider& other) {
    const SceneObject& touched = other.object();
    if (touched.compareTag("Item")) fState = FairyState::ActionReturn;
    // The return point lies where the fairy set off, so touching it on the way out must not end
    // the flight. Idle clears hasItem and Retrun sets it, which makes this contact count on the
    // way back.
    if (touched.compareTag("Return") && hasItem) fState = FairyState::Idle;
}

} // namespace lv
