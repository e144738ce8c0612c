/*
 * Plays footstep and landing clips through one audio source when its operations are called. The
 * trigger callbacks keep isWater up to date, and the two step operations read it at the moment of
 * the call to pick the dry or the water clip; the landing clip is the same in both cases.
 */
#include "player/PlayerSound.h"
#include "platform/content/Registry.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace lv {

void PlayerSound::describe(TypeBuilder<PlayerSound>& type) {
    type.LV_FIELD(audioSource)
        .LV_FIELD(rightStep)
        .LV_FIELD(leftStep)
        .LV_FIELD(rightStepWater)
        .LV_FIELD(leftStepWater)
        .LV_FIELD(landing)
        .LV_FIELD(isWater)
        .LV_OP(stepSoundRight)
        .LV_OP(stepSoundLeft)
        .LV_OP(landingSound);
}

Handle<PlayerSound> PlayerSound::Instance;

bool isWaterVolume(const Collider& collider) {
    return collider.object().name().find("Water") != std::string::npos;
}

void PlayerSound::onCreate() {
    // The first component created takes the slot; a later one leaves it alone while the handle
    // still tests true.
    if (!Instance) Instance = this;
}

void PlayerSound::onBegin() {
    if (AudioSource* source = audioSource.get()) source->setVolume(kVolume);
}

void PlayerSound::onTriggerEnter(Collider& other) {
    if (!isWaterVolume(other)) return;
    log("ISINWATER");
    isWater = true;
}

// Leaving one of two overlapping water volumes counts as leaving the water.
void PlayerSound::onTriggerExit(Collider& other) {
    if (!isWaterVolume(other)) return;
    log("OUTOFWATER");
    isWater = false;
}

void PlayerSound::stepSoundRight() {
    playOnce(isWater ? rightStepWater : rightStep);
}

void PlayerSound::stepSoundLeft() {
    playOnce(isWater ? leftStepWater : leftStep);
}

void PlayerSound::landingSound() {
    playOnce(landing);
}

void PlayerSound::playOnce(const AudioClipRef& clip) {
    // Without a source the call is silently skipped.
    if (AudioSource* source = audioSource.get()) source->playOneShot(clip);
}

} // namespace lv
