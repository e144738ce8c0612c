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
    deadTree->setActive(false);
    anim = object().getComponent<Animator>();
}

void Lotus::ActivateAction() {
    anim->setTrigger("LotusActive");
    waterParticleOn = false;
}

void Lotus::WaterParticle() {
    if (waterParticleOn) return;
    if (auto* content = engine().service<Content>()) {
        if (SceneObject* spray = content->instantiate(waterParticle, waterPosition.get()))
            spray->setPosition(waterPosition->position());
    }
    waterParticleOn = true;
    invoke("DeadTreeBlossom", kBlossomDelaySeconds, [this] { DeadTreeBlossom(); });
}

void Lotus::DeadTreeBlossom() {
    if (blossomParticleOn) return;
    deadTree->setActive(true);
    if (auto* content = engine().service<Content>()) content->instantiate(blossomParticle);
    blossomParticleOn = true;
}

} // namespace lv
