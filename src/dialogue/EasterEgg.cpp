/*
 * Logs a line when a collider tagged as the player enters; nothing is stored, so re-entry logs
 * again.
 */
#include "dialogue/EasterEgg.h"
#include "platform/content/Registry.h"

#include "platform/physics/Collider.h"

namespace lv {

void EasterEgg::describe(TypeBuilder<EasterEgg>&) {}

void EasterEgg::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) log("easter egg goes here");
}

} // namespace lv
