/*
 * Decides what a step on a tile does from isOpen, which the manager sets for the tiles of the
 * shown path. An open tile answers with an effect and an animation. A closed one starts the
 * Teleport sequence, which spans many frames and ends by moving the player to the start of the
 * tile's side. The failure is noted on the manager, where the entrance reads it for the next try.
 */
#include "puzzles/memory_bridge/MB_Tiles.h"

#include <glm/common.hpp>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "player/AnimatorCalls.h"
#include "puzzles/memory_bridge/MemoryBridgeManager.h"

namespace lv {

void MB_Tiles::describe(TypeBuilder<MB_Tiles>& type) {
    type.LV_FIELD(wrongSound)
        .LV_FIELD(isTypeA)
        .LV_FIELD(player)
        .LV_FIELD(isOpen)
        .LV_FIELD(openEffect)
        .LV_FIELD(isOnce)
        .LV_FIELD(anim)
        .LV_FIELD(hasTeleported)
        .LV_FIELD(teleportEffectFac);
}

void MB_Tiles::onBegin() {
    wrongSound = getComponent<AudioSource>();
    anim = getComponent<Animator>();
}

// Falls back to the object's own position when it carries no collider.
glm::vec3 MB_Tiles::volumeCentre() const {
    if (const Collider* volume = getComponent<Collider>()) return volume->bounds().center;
    return object().position();
}

void MB_Tiles::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    player = &other.object();
    if (!isOpen) {
        startSequence("Teleport", Teleport());
        MemoryBridgeManager::Instance->isReset = true;
        return;
    }
    // Stepping back onto an open tile is silent until ResetPuzzle clears isOnce.
    if (isOnce) return;
    log("stepped opened one");
    // The effect appears 0.2 above the centre, with the identity rotation.
    if (Content* content = engine().service<Content>(); content && !openEffect.empty())
        content->instantiate(openEffect, volumeCentre() + glm::vec3(0, 0.2f, 0), glm::quat(1, 0, 0, 0));
    setAnimatorTrigger(anim, "isStep");
    isOnce = true;
}

Sequence MB_Tiles::Teleport() {
    if (AudioSource* source = wrongSound.get()) source->playOneShot(source->clip());
    // 100 passes of 0.01 s make a nominal fall of 1 s.
    for (int i = 0; i < kFallFrames; ++i) {
        // Fetched anew on each pass, since the sequence is suspended in between; with no player a
        // pass only waits.
        SceneObject* p = player.get();
        if (!hasTeleported) {
            Content* content = engine().service<Content>();
            if (content && p && !teleportEffectFac.empty())
                if (SceneObject* effect = content->instantiate(teleportEffectFac, p)) {
                    effect->setLocalPosition({0, 0.75f, 0});
                    engine().destroy(effect, kFallEffectSeconds);
                }
            // Set even if no effect could be made, so creation is tried on the first pass only.
            hasTeleported = true;
        }
        if (p) {
            // Each pass covers a share of the distance still left. With a frame time of 0.02 s, t
            // is 0.024, and after 100 passes about 9% of the distance remains (0.976 to the power
            // 100).
            const float t = float(engine().time().frameTime()) * kDrawInRate;
            p->setPosition(glm::mix(p->position(), volumeCentre(), t));
        }
        co_await waitSeconds(kFallWait);
    }
    MemoryBridgeManager& manager = *MemoryBridgeManager::Instance;
    // MB_Entrance reads these flags to turn the camera on the next try at this side.
    if (isTypeA)
        manager.notfirstA = true;
    else
        manager.notfirstB = true;
    SceneObject* start = (isTypeA ? manager.startPositionA : manager.startPositionB).get();
    if (SceneObject* p = player.get(); p && start) {
        p->setLocalRotation(start->rotation());
        p->setPosition(start->position());
    }
    stopSequences("Teleport");
    // Lets the next fall create its effect again.
    hasTeleported = false;
}

} // namespace lv
