/*
 * Adds up how long a chord has been sounding and then runs the puzzle's ending. The keys write the
 * note flags and zero stayTime from outside; onFrame reads the flags and adds time, and isFin
 * carries the result back to the keys. playOnce separates the two stages: once it is set, onFrame
 * does nothing more.
 */
#include "puzzles/xylophone/XylophoneManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void XylophoneManager::describe(TypeBuilder<XylophoneManager>& type) {
    type.LV_FIELD(xyloTriggered_C)
        .LV_FIELD(xyloTriggered_D)
        .LV_FIELD(xyloTriggered_E)
        .LV_FIELD(xyloTriggered_F)
        .LV_FIELD(xyloTriggered_G)
        .LV_FIELD(xyloTriggered_A)
        .LV_FIELD(xyloTriggered_B)
        .LV_FIELD(xyloTriggered_C2)
        .LV_FIELD(isFin)
        .LV_FIELD(playOnce)
        .LV_FIELD(dreamCatcherFac)
        .LV_FIELD(createEffectFac)
        .LV_FIELD(dreamCatcherPosition)
        .LV_FIELD(finSound)
        .LV_FIELD(audioSource)
        .LV_FIELD(stayTime)
        .LV_OP(KeystoneOut);
}

void XylophoneManager::onCreate() {
    if (!instance) instance = this;
}

void XylophoneManager::onBegin() {
    audioSource = getComponent<AudioSource>();
}

// Extra notes do not spoil a chord: C, E, G and B together still count.
bool XylophoneManager::chordSounds() const {
    const bool major = (xyloTriggered_C || xyloTriggered_C2) && xyloTriggered_E && xyloTriggered_G;
    const bool minor = xyloTriggered_D && xyloTriggered_F && xyloTriggered_A;
    return major || minor;
}

void XylophoneManager::onFrame() {
    if (playOnce || !chordSounds()) return;
    // With frames of 0.25 s the sum runs 0.25, 0.5, 0.75, so the third frame starts the ending. A
    // broken chord merely stops the adding here; the zeroing is left to the key being released.
    stayTime += float(engine().time().frameTime());
    if (stayTime > kChordSeconds) {
        startSequence("PuzzleCompleteFin", PuzzleCompleteFin());
        playOnce = true;
    }
}

Sequence XylophoneManager::PuzzleCompleteFin() {
    co_await waitSeconds(1);
    isFin = true;
    co_await waitSeconds(1);
    audioSource->playOneShot(finSound);
    co_await waitSeconds(0.5);
    KeystoneOut();
    co_await waitSeconds(1);
}

void XylophoneManager::KeystoneOut() {
    Content* content = engine().service<Content>();
    if (!content) return;
    // The effect depends on the reward: if the reward cannot be created, neither appears.
    SceneObject* reward = content->instantiate(dreamCatcherFac, &object());
    if (!reward) return;
    reward->setPosition(dreamCatcherPosition->position());
    if (SceneObject* effect = content->instantiate(createEffectFac, reward))
        effect->setLocalPosition({0, 0, 0});
}

} // namespace lv
