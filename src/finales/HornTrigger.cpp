/*
 * Runs a finale as a small state machine spread over frames: the trigger callback only latches
 * keystoneIn, and onFrame polls that flag together with the player's hands. The first frame to
 * pass both tests calls startFinale, which sets isFin so that it cannot run twice, while
 * currentTime goes on pacing the scene loads.
 */
#include "finales/HornTrigger.h"

#include "companion/PlayerLink.h"
#include "flow/GameManager.h"
#include "flow/GameSceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"

namespace lv {

void HornTrigger::describe(TypeBuilder<HornTrigger>& type) {
    // The private state is listed too, so that a trace can watch the finale's progress.
    type.LV_FIELD(finalCam)
        .LV_FIELD(complete)
        .LV_FIELD(audioSource)
        .LV_FIELD(keystoneIn)
        .LV_FIELD(isFin)
        .LV_FIELD(currentTime)
        .LV_OP(HornFin);
}

void HornTrigger::onBegin() {
    audioSource = getComponent<AudioSource>();
}

void HornTrigger::onTriggerEnter(Collider& other) {
    if (other.object().name().find("Yellow") != std::string::npos) keystoneIn = true;
}

void HornTrigger::onFrame() {
    if (complete) {
        log("EPISODE 2 COMPLETE");
        startSequence(GameSceneManager::Instance->LoadNewScene());
        currentTime = 0;
        complete = false;
    }
    // The clock below advances only in frames that get past this line; an item in hand holds it
    // where it is without resetting it.
    if (!keystoneIn || playerHoldsItem()) return;
    currentTime += float(engine().time().frameTime());
    if (!isFin) startFinale();
    if (currentTime > kLoadEvery) {
        startSequence(GameSceneManager::Instance->LoadNextSceneForMap());
        currentTime = 0;
    }
}

void HornTrigger::startFinale() {
    finalCam->setActive(true);
    PlayerControl& player = *PlayerControl::Instance;
    player.pausePlayer = true;
    player.cameraAnchor->setActive(false);
    invoke("HornFin", kHornDelay, [this] { HornFin(); });
    isFin = true;
    GameManager::Instance->episodeComplete = true;
}

void HornTrigger::HornFin() {
    audioSource->playOneShot(audioSource->clip());
}

} // namespace lv
