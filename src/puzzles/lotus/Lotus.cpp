/*
 * Runs the flower's opening as a chain: ActivateAction fires the animator trigger, WaterParticle
 * follows from the animation, and a delayed call leads on to DeadTreeBlossom. Two flags guard the
 * chain. Each activation re-arms waterParticleOn, while nothing here clears blossomParticleOn.
 */
#include "puzzles/lotus/Lotus.h"

#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void Lotus::describe(TypeBuilder<Lotus>& type) {
    type.LV_FIELD(deadTree)
        .LV_FIELD(waterParticle)
        .LV_FIELD(waterPosition)
        .LV_FIELD(waterParticleOn)
        .LV_FIELD(blossomParticle)
        .LV_FIELD(blossomParticleOn)
        .LV_OP(WaterParticle)
        .LV_OP(DeadTreeBlossom);
}

void Lotus::onBegin() {
    // Hidden from the start, so that DeadTreeBlossom can make the tree appear by switching it on.
    if (SceneObject* tree = deadTree.get()) tree->setActive(false);
    anim = object().getComponent<Animator>();
}

void Lotus::ActivateAction() {
    if (Animator* a = anim.get()) a->setTrigger("LotusActive");
    waterParticleOn = false;
}

void Lotus::WaterParticle() {
    if (waterParticleOn) return;
    Content* content = engine().service<Content>();
    if (content && !waterParticle.empty()) {
        SceneObject* at = waterPosition.get();
        if (SceneObject* spray = content->instantiate(waterParticle, at); spray && at)
            spray->setPosition(at->position());
    }
    // Reached even with no template or content service, so the tree still revives when there is no
    // spray.
    waterParticleOn = true;
    invoke("DeadTreeBlossom", kBlossomDelaySeconds, [this] { DeadTreeBlossom(); });
}

void Lotus::DeadTreeBlossom() {
    if (blossomParticleOn) return;
    if (SceneObject* tree = deadTree.get()) tree->setActive(true);
    Content* content = engine().service<Content>();
    if (content && !blossomParticle.empty()) content->instantiate(blossomParticle);
    blossomParticleOn = true;
}

} // namespace lv
