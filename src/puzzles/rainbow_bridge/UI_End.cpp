/*
 * Ends a crossing when the player enters the trigger: it plays a sound and resets the shared
 * RBManager state, and the manager's next onFrame then switches the indicators off.
 */
#include "puzzles/rainbow_bridge/UI_End.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "puzzles/rainbow_bridge/RBManager.h"

namespace lv {

void UI_End::describe(TypeBuilder<UI_End>& type) {
    type.LV_FIELD(audio);
}

void UI_End::onBegin() {
    audio = getComponent<AudioSource>();
}

void UI_End::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    RBManager* bridge = RBManager::Instance.get();
    // The reset below makes a second entry return here, so the sound does not repeat until a tile
    // has set a colour again.
    if (!bridge || bridge->colorSwitchState == RBManager::Colors::Null) return;
    if (AudioSource* source = audio.get()) source->playOneShot(source->clip());
    bridge->colorSwitchState = RBManager::Colors::Null;
    log(std::string("state state ") + colorName(bridge->colorSwitchState));
}

} // namespace lv
