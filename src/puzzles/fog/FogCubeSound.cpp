/*
 * Moves the cube's volume according to cState, then sets cState by comparing the player's held
 * item with this object.
 */
#include "puzzles/fog/FogCubeSound.h"

#include <glm/common.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "player/PlayerControl.h"
#include "puzzles/fog/FogSound.h"

namespace lv {

void FogCubeSound::describe(TypeBuilder<FogCubeSound>& type) {
    type.LV_FIELD(audioSource).LV_FIELD(cState);
}

void FogCubeSound::onBegin() {
    cState = CubeState::off;
}

void FogCubeSound::onFrame() {
    if (cState == CubeState::off) {
        // Returning here also skips the state update below, so cState stays off while fogcubeIn is
        // set.
        if (FogSound::Instance && FogSound::Instance->fogcubeIn) return;
        // A volume of 0.5 becomes 0.51; the step is per frame, not per second.
        audioSource->setVolume(glm::mix(audioSource->volume(), 1.0f, kVolumeFollow));
    } else {
        audioSource->setVolume(glm::mix(audioSource->volume(), 0.0f, kVolumeFollow));
    }
    const PlayerControl* player = PlayerControl::Instance.get();
    const bool carried = player && player->currentHoldingItem.get() == &object();
    cState = carried ? CubeState::on : CubeState::off;
}

} // namespace lv
