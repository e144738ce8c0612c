/*
 * Captures accepted items that lie in the volume. onTriggerStay filters and pulls them, and the
 * first pull starts itemEnabled, which sets cubeIn after the settling time and so ends the pull.
 * effectOn marks that the sequence and clip were already started. Both flags belong to the
 * platform, not to an item, so items inside together share them, and one item leaving resets them
 * for all.
 */
#include "puzzles/keystone/PlatformTrigger.h"

#include <glm/common.hpp>

#include "companion/ItemRotate.h"
#include "companion/PlayerLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lv {

void PlatformTrigger::describe(TypeBuilder<PlatformTrigger>& type) {
    type.LV_FIELD(audioSource)
        .LV_FIELD(purplePlatform)
        .LV_FIELD(bluePlatform)
        .LV_FIELD(yellowPlatform)
        .LV_FIELD(soundOFF)
        .LV_FIELD(effectOn)
        .LV_FIELD(cubeIn)
        .LV_OP(CubeExit);
}

namespace {
ItemRotate* visualOf(SceneObject& item) {
    return item.getComponentInChildren<ItemRotate>(true);
}
} // namespace

void PlatformTrigger::onCreate() {
    if (!Instance) Instance = this;
}

void PlatformTrigger::onBegin() {
    audioSource = getComponent<AudioSource>();
}

bool PlatformTrigger::accepts(const std::string& name) const {
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    // A colour word counts only if its own flag is set; with all three flags false, no item is
    // accepted.
    return (purplePlatform && has("Purple")) || (bluePlatform && has("Blue")) ||
           (yellowPlatform && has("Yellow"));
}

void PlatformTrigger::onTriggerStay(Collider& other) {
    const bool holding = playerHoldsItem();
    // Comes before the tag test, so any collider staying inside brings it about. effectOn is left
    // alone, so a renewed pull starts neither the sequence nor the clip again.
    if (holding) cubeIn = false;
    SceneObject& item = other.object();
    if (!item.compareTag("Item") || cubeIn || holding || !accepts(item.name())) return;

    // A kinematic body is not moved by gravity or contacts, which would otherwise work against the
    // pull.
    if (Rigidbody* body = item.getComponent<Rigidbody>()) body->isKinematic = true;
    // An item 1 unit away is 0.9 away after one step and 0.81 after two.
    item.setPosition(glm::mix(item.position(), object().position(), kPull));
    if (ItemRotate* visual = visualOf(item)) visual->isIn = true;
    if (!effectOn) {
        startSequence("itemEnabled", itemEnabled(other));
        if (!soundOFF && audioSource) audioSource->playOneShot(audioSource->clip());
        effectOn = true;
    }
}

Sequence PlatformTrigger::itemEnabled(Collider& other) {
    // The item may be gone (vanished, or removed by a puzzle) by the time the wait ends.
    Handle<ItemRotate> visual = visualOf(other.object());
    // Blocks the item before the wait begins; the handle, not the collider reference, is what gets
    // used after it.
    if (visual) visual->itemDisabled = true;
    co_await waitSeconds(kSettleSeconds);
    cubeIn = true;
    // An item without dontDisappear keeps itemDisabled set.
    if (visual && visual->dontDisappear) visual->itemDisabled = false;
}

void PlatformTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("Item")) return;
    if (ItemRotate* visual = visualOf(other.object())) {
        // The item's own flags are cleared as well as the platform's, undoing the isIn set during
        // the pull.
        visual->isIn = false;
        visual->effectOn = false;
    }
    CubeExit();
}

void PlatformTrigger::CubeExit() {
    effectOn = false;
    cubeIn = false;
}

} // namespace lv
