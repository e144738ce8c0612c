/*
 * Turns what enters and leaves a key into a note flag on the manager and a looping sound that
 * fades in and out. Enter leads through CheckMelody to the flag and FadeIn; exit leads through
 * release to the timer, FadeOut and the cleared flag. cubeInside decides whether a key is still
 * held down, while touchedCube remembers the cube to remove at the end. onFrame waits for the
 * manager's isFin and then winds the key down.
 */
#include "puzzles/xylophone/XylophoneTrigger.h"

#include <algorithm>
#include <string>

#include "companion/PlayerLink.h"
#include "flow/AudioFadeout.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "puzzles/xylophone/XylophoneManager.h"

namespace lv {

namespace {
// The carried item, or null when the player carries nothing (or there is no player).
SceneObject* carriedItem() {
    const PlayerControl* player = scenePlayer();
    return player ? player->currentHoldingItem.get() : nullptr;
}
} // namespace

void XylophoneTrigger::checkContent(ContentCheck& check) const {
    if (noteSound.empty()) check.problem("noteSound", "no note: every key sounds its own");
    // The source is looked for on the key's own object because onBegin takes it from there,
    // replacing whatever the audioSource field held.
    if (!object().getComponent<AudioSource>())
        check.problem("noteSound", "no audio source on the key to sound it");
}

void XylophoneTrigger::describe(TypeBuilder<XylophoneTrigger>& type) {
    type.check(&Self::checkContent);
    type.LV_FIELD(touchedCube)
        .LV_FIELD(melodyPlatform)
        .LV_FIELD(audioSource)
        .LV_FIELD(noteSound)
        .LV_FIELD(disappearEffectFac)
        .LV_FIELD(doOnce)
        .LV_FIELD(isCube)
        .LV_FIELD(cubeInside)
        .LV_OP(ResetTrigger)
        .LV_OP(XylophoneSound)
        .LV_OP(XylophoneSoundOff)
        .LV_OP(DestroyCubes);
}

void XylophoneTrigger::onBegin() {
    audioSource = getComponent<AudioSource>();
}

// Points straight into the manager, so callers use it at once and do not keep it. Without a
// manager it is null and the key still sounds, but no note is reported.
bool* XylophoneTrigger::managerFlag() const {
    XylophoneManager* m = XylophoneManager::instance.get();
    if (!m) return nullptr;
    switch (melodyPlatform) {
    case xylophoneState::XylophoneC:
        return &m->xyloTriggered_C;
    case xylophoneState::XylophoneD:
        return &m->xyloTriggered_D;
    case xylophoneState::XylophoneE:
        return &m->xyloTriggered_E;
    case xylophoneState::XylophoneF:
        return &m->xyloTriggered_F;
    case xylophoneState::XylophoneG:
        return &m->xyloTriggered_G;
    case xylophoneState::XylophoneA:
        return &m->xyloTriggered_A;
    case xylophoneState::XylophoneB:
        return &m->xyloTriggered_B;
    case xylophoneState::XylophoneC2:
        return &m->xyloTriggered_C2;
    }
    return nullptr;
}

bool XylophoneTrigger::listed(const SceneObject* cube) const {
    return std::any_of(cubeInside.begin(), cubeInside.end(),
                       [&](const Handle<SceneObject>& h) { return h.get() == cube; });
}

void XylophoneTrigger::onTriggerEnter(Collider& other) {
    const SceneObject* carried = carriedItem();
    if (other.object().compareTag("Item") && carried) {
        log("cube enter");
        if (!touchedCube) touchedCube = &other.object();
        isCube = true;
        // A cube that leaves while the player's hands are empty stays listed, so the same cube can
        // enter again; the test keeps it from being listed twice.
        if (!listed(&other.object())) cubeInside.emplace_back(&other.object());
        CheckMelody(&other);
    } else if (other.object().compareTag("Player") && !carried) {
        CheckMelody(&other);
    }
}

void XylophoneTrigger::onTriggerStay(Collider& other) {
    if (other.object().compareTag("Player")) log("is in trigger");
}

void XylophoneTrigger::onTriggerExit(Collider& other) {
    SceneObject* carried = carriedItem();
    const bool player = other.object().compareTag("Player");
    if ((player && carried) || other.object().compareTag("Item")) {
        log("Exit with cube");
        // The cube taken off the list is the carried one, whichever collider left. With two cubes
        // listed and one carried away, one remains and the note goes on; carrying away the last
        // one releases the key.
        if (carried)
            std::erase_if(cubeInside, [&](const Handle<SceneObject>& h) { return h.get() == carried; });
        if (!cubeInside.empty()) return;
        isCube = false;
        touchedCube.reset();
        release();
    } else if (player && !carried && !isCube && cubeInside.empty()) {
        log("Player only exit");
        release();
    }
}

void XylophoneTrigger::release() {
    // The timer is shared by the whole xylophone: with a chord at 0.6 s, releasing even a key
    // outside it makes the count start again from 0.
    if (XylophoneManager* m = XylophoneManager::instance.get()) m->stayTime = 0;
    XylophoneSoundOff();
    ResetTrigger();
}

// The argument plays no part: a cube and an empty-handed player press the key in the same way.
void XylophoneTrigger::CheckMelody(Collider*) {
    if (bool* flag = managerFlag()) *flag = true;
    XylophoneSound();
}

void XylophoneTrigger::ResetTrigger() {
    if (bool* flag = managerFlag()) *flag = false;
}

// Stopping every earlier fade, not only the one last started, keeps a key from running two
// fades against each other when it is pressed twice without a release between.
void XylophoneTrigger::XylophoneSound() {
    stopSequences("FadeOut");
    stopSequences("FadeIn");
    startSequence("FadeIn", FadeIn(audioSource, kFadeStep));
}

// The fade starts from whatever volume the stopped FadeIn had reached: from 0.3 it takes about 15
// steps, or 0.75 s.
void XylophoneTrigger::XylophoneSoundOff() {
    stopSequences("FadeIn");
    stopSequences("FadeOut");
    startSequence("FadeOut", FadeOut(audioSource, kFadeStep));
}

// The volume is not set to 0 first, so a press during a fade-out climbs from the level left over.
// From silence the climb takes about 36 steps, or 1.8 s.
Sequence XylophoneTrigger::FadeIn(Handle<AudioSource> source, float FadeTime) {
    source->setClip(noteSound);
    source->setLoop(true);
    source->play();
    // The source is tested again after each wait because it may have been destroyed in the
    // meantime.
    while (source && source->volume() < kLoudness) {
        source->setVolume(source->volume() + FadeTime);
        co_await waitSeconds(kFadeStepSeconds);
    }
}

Sequence XylophoneTrigger::FadeOut(Handle<AudioSource> source, float FadeTime) {
    source->setClip(noteSound);
    source->setLoop(true);
    while (source && source->volume() > 0) {
        source->setVolume(source->volume() - FadeTime);
        co_await waitSeconds(kFadeStepSeconds);
    }
    // Reached only when the fade runs to its end; a new press stops this sequence first, so the
    // restarted note is not cut off here.
    if (source) source->stop();
}

void XylophoneTrigger::onFrame() {
    log("cube inside" + std::to_string(cubeInside.size()));
    const XylophoneManager* m = XylophoneManager::instance.get();
    if (!m || !m->isFin) return;
    startSequence(AudioFadeout::FadeOut(audioSource, kClosingFadeStep));
    engine().destroy(&object(), kRemovalSeconds);
    DestroyCubes();
}

void XylophoneTrigger::DestroyCubes() {
    SceneObject* cube = touchedCube.get();
    // doOnce is needed because onFrame calls this every frame once the puzzle is finished. A key
    // without a cube leaves it false and simply returns each time.
    if (!cube || doOnce) return;
    // The removal is delayed, so the cube is still there to be given its effect below.
    engine().destroy(cube, kRemovalSeconds);
    if (Content* content = engine().service<Content>())
        if (SceneObject* effect = content->instantiate(disappearEffectFac, cube))
            effect->setLocalPosition({0, 0, 0});
    doOnce = true;
}

} // namespace lv
