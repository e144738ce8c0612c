/*
 * Judges steps on one coloured tile and carries out the fall. onFrame keeps isTrap current from
 * the manager's shared state; onTriggerEnter writes the tile's own colour to that state, acts on
 * the isTrap worked out earlier, and on a trap clears the state and starts Teleport. Tiles share
 * only the RBManager; player and hasTeleported belong to each tile.
 */
#include "puzzles/rainbow_bridge/RainbowBridge.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "puzzles/rainbow_bridge/RBManager.h"

namespace lv {

void RainbowBridge::describe(TypeBuilder<RainbowBridge>& type) {
    type.LV_FIELD(startPosition)
        .LV_FIELD(midPosition)
        .LV_FIELD(isMid)
        .LV_FIELD(audio)
        .LV_FIELD(cState)
        .LV_FIELD(isTrap)
        .LV_FIELD(player)
        .LV_FIELD(hasTeleported)
        .LV_FIELD(teleportEffectFac)
        .LV_OP(CheckColor)
        .LV_OP(ColorPressed);
}

bool RainbowBridge::isSafe(std::int32_t state, Colors tile) {
    const auto c = static_cast<std::int32_t>(tile);
    if (state < 0 || state > 6) return c == 0; // nothing stepped on yet: red only
    // The modulo closes the circle: after Purple (6), (6 + 1) % 7 is 0, so Red is allowed; after
    // Yellow (2), only 2 and 3 are.
    return c == state || c == (state + 1) % 7;
}

void RainbowBridge::onBegin() {
    audio = getComponent<AudioSource>();
}

void RainbowBridge::onFrame() {
    CheckColor();
}

void RainbowBridge::CheckColor() {
    RBManager* manager = RBManager::Instance.get();
    // With no manager the state counts as 7, so a red tile is no trap and the other colours are.
    const auto state = manager ? static_cast<std::int32_t>(manager->colorSwitchState) : 7;
    isTrap = !isSafe(state, cState);
}

void RainbowBridge::ColorPressed() {
    if (RBManager* manager = RBManager::Instance.get())
        manager->colorSwitchState = static_cast<RBManager::Colors>(static_cast<std::int32_t>(cState));
}

void RainbowBridge::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    player = &other.object();
    // The state changes before isTrap is read, which works because isTrap still holds the earlier
    // answer. Calling CheckColor in between would compare the tile with its own colour, and no
    // step would be a trap. Example: Blue (4) after Yellow (2) has isTrap true; the state becomes
    // 4, then Null.
    ColorPressed();
    if (isTrap) {
        if (RBManager* manager = RBManager::Instance.get())
            manager->colorSwitchState = RBManager::Colors::Null;
        startSequence("Teleport", Teleport());
    }
}

void RainbowBridge::onTriggerExit(Collider& other) {
    if (other.object().compareTag("Player")) player = &other.object();
}

Sequence RainbowBridge::Teleport() {
    if (AudioSource* source = audio.get()) source->playOneShot(source->clip());
    for (int i = 0; i < kFallSteps; ++i) {
        SceneObject* p = player.get();
        // hasTeleported limits the effect to one per fall, since this test is reached on each of
        // the 100 steps.
        if (!hasTeleported && p) {
            Content* content = engine().service<Content>();
            if (SceneObject* effect = content && !teleportEffectFac.empty()
                                          ? content->instantiate(teleportEffectFac, p)
                                          : nullptr) {
                effect->setLocalPosition({0, 0.75f, 0});
                engine().destroy(effect, kEffectSeconds);
            }
            hasTeleported = true;
        }
        if (p) {
            glm::vec3 target = object().position();
            if (const Collider* c = getComponent<Collider>()) target = c->bounds().center;
            target += glm::vec3(0, 0.2f, 0);
            // Each step covers a share of the distance still left, so the pull slows near the
            // centre: a frame of 1/60 s gives t = 0.02, or 2 percent.
            const float t = float(engine().time().frameTime()) * kDrawInRate;
            p->setPosition(p->position() + (target - p->position()) * t);
        }
        co_await waitSeconds(kStepWait);
    }
    SceneObject* back = (isMid ? midPosition : startPosition).get();
    if (SceneObject* p = player.get(); p && back) {
        p->setLocalRotation(back->rotation());
        p->setPosition(back->position());
    }
    stopSequences("Teleport");
    hasTeleported = false;
}

} // namespace lv
