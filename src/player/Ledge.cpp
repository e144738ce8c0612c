/*
 * Offers the player a ledge while its "LedgeTrigger" collider stays inside, and turns a pending
 * ledgeJumpClick into the Ledge state, which PlayerControl runs from its frame step.
 */
#include "player/Ledge.h"
#include "platform/content/Registry.h"

#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"
#include "player/PlayerInputs.h"

namespace lv {

void Ledge::describe(TypeBuilder<Ledge>&) {}

void Ledge::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("LedgeTrigger")) return;
    // Pulling back means leaving: the zone neither claims the player nor takes its request.
    if (joystickAxes(engine(), "Movement").y < 0) return;
    PlayerControl* player = PlayerControl::Instance.get();
    if (!player) return;
    player->isLedge = true;
    player->ledge = &object();
    if (!player->ledgeJumpClick) return;
    // Taken back before the state changes, so one request starts one climb.
    player->ledgeJumpClick = false;
    player->pState = PlayerState::Ledge;
    SceneObject* anchor = player->cameraAnchor.get();
    SceneObject* model = player->dureza.get();
    // Lines the camera anchor up with the model's facing as the climb starts.
    if (anchor && model) anchor->setLocalEulerAngles(model->localEulerAngles());
}

void Ledge::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("LedgeTrigger")) return;
    // Only the flag is cleared: ledge keeps its last object, and a climb already begun keeps its
    // state.
    if (PlayerControl* player = PlayerControl::Instance.get()) player->isLedge = false;
}

} // namespace lv
