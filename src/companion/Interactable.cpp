#include "companion/Interactable.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"

namespace lv {

void Interactable::onInteract(SceneObject* playerTransform) {
    isInteract = true;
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
    if (who && glm::distance(who->position(), point->position()) <= radius) {
        Interact();
        hasInteracted = true;
    } else {
        isInteract = false;
    }
}

} // namespace lv
