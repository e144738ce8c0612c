// The Ledge state of the controller: the climb sequence started on entering it, and the pull into
// the hanging pose during its first second. The climb animation moves the character up by root
// motion; after kClimbSeconds the player is back in Idle, whose first frame undoes the climb.
#include <glm/common.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerControl.h"

namespace lv {

namespace {
// Where the root hangs below the ledge, in the frame of the ledge's parent.
constexpr glm::vec3 kHangingPose{0, -0.45f, -0.3f};
constexpr float kPullFactor = 0.1f;
constexpr float kPullSeconds = 1;
} // namespace

void PlayerControl::Ledge() {
    if (!isCoroutineStarted) startSequence("LedgeClimb", LedgeClimb());
    currentTime += float(engine().time().frameTime());
    if (currentTime < kPullSeconds)
        object().setLocalPosition(glm::mix(object().localPosition(), kHangingPose, kPullFactor));
}

Sequence PlayerControl::LedgeClimb() {
    LedgePrep();
    if (Rigidbody* body = rb.get()) body->isKinematic = true;
    if (Animator* a = anim.get()) a->applyRootMotion = true;
    isCoroutineStarted = true;
    setAnimatorTrigger(anim, "triggerLedge");
    ResetCameraAnchor();
    co_await waitSeconds(kClimbSeconds);
    pState = PlayerState::Idle;
    currentTime = 0;
}

void PlayerControl::LedgePrep() {
    SceneObject* zone = ledge.get();
    if (!zone) return;
    SceneObject& root = object();
    root.setParent(zone->parent(), true);
    // The anchor leaves the root while it turns, so the camera keeps its heading.
    SceneObject* anchor = cameraAnchor.get();
    if (anchor) anchor->setParent(nullptr, true);
    if (SceneObject* model = dureza.get()) model->setLocalRotation(zone->localRotation());
    root.setLocalRotation(zone->localRotation());
    if (anchor) anchor->setParent(&root, true);
}

} // namespace lv
