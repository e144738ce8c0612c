/*
 * Settles each arming with a single distance check, using two flags: isInteract means armed and
 * hasInteracted means already spent.
 */
#include "companion/Interactable.h"
#include "platform/content/Registry.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"

namespace lv {

void Interactable::describe(TypeBuilder<Interactable>& type) {
    type.LV_FIELD(radius)
        .LV_FIELD(isInteract)
        .LV_FIELD(hasInteracted)
        .LV_FIELD(player)
        .LV_FIELD(interactionTransform)
        .LV_OP(Interact);
}

void Interactable::onInteract(SceneObject* playerTransform) {
    isInteract = true;
    // Clearing this lets a new call trigger Interact again after an earlier success.
    hasInteracted = false;
    player = playerTransform;
}

void Interactable::Interact() {
    log("Interacting with " + object().name());
}

void Interactable::onFrame() {
    if (!isInteract || hasInteracted) return;
    const SceneObject* who = player.get();
    const SceneObject* point = interactionTransform ? interactionTransform.get() : &object();
    // A distance of exactly radius still counts; a player that is gone disarms like one out of
    // reach.
    if (who && glm::distance(who->position(), point->position()) <= radius) {
        Interact();
        hasInteracted = true;
    } else {
        isInteract = false;
    }
}

} // namespace lv
