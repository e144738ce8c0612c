/*
 * Asks every frame whether the player holds this object and turns each change of the answer into
 * one sound. The isOn flag is the latch between the two sounds, which lets onFrame call HoldSound
 * or DropCubeSound on every frame.
 */
#include "companion/CubeSound.h"
#include "platform/content/Registry.h"

#include "companion/PlayerLink.h"
#include "companion/RequiredReferences.h"
#include "platform/audio/AudioSource.h"

namespace lv {

void CubeSound::describe(TypeBuilder<CubeSound>& type) {
    type.LV_FIELD(PickupSource)
        .LV_FIELD(DropSource)
        .LV_FIELD(cState)
        .LV_FIELD(isOn)
        .LV_OP(HoldSound)
        .LV_OP(DropCubeSound);
}

namespace {
void prepare(AudioSource& source, float volume) {
    source.setVolume(volume);
    source.setPlayOnCreate(false);
}
} // namespace

void CubeSound::onBegin() {
    cState = CubeState::off;
    if (!requireReferences(*this, {{"PickupSource", bool(PickupSource)}, {"DropSource", bool(DropSource)}}))
        return;
    prepare(*PickupSource, kPickupVolume);
    prepare(*DropSource, kDropVolume);
}

void CubeSound::HoldSound() {
    if (isOn) return;
    PickupSource->setPitch(kPickupPitch);
    PickupSource->playOneShot(PickupSource->clip());
    isOn = true;
}

void CubeSound::DropCubeSound() {
    // An item that has not been picked up since its last drop stays silent here.
    if (!isOn) return;
    DropSource->setPitch(kDropPitch);
    DropSource->playOneShot(DropSource->clip());
    isOn = false;
}

void CubeSound::onFrame() {
    const PlayerControl* player = scenePlayer();
    // Compares identity, not name; a missing player counts as not holding, so it ends a hold too.
    if (player && player->currentHoldingItem == &object()) {
        HoldSound();
        cState = CubeState::on;
    } else {
        DropCubeSound();
        cState = CubeState::off;
    }
}

} // namespace lv
