/*
 * Polls the three note flags every frame and finishes the puzzle once all are set together. The
 * platforms write the flags through Instance and read isFin back to learn that it is over.
 */
#include "puzzles/melody/MelodyCubeManager.h"

#include "flow/GameManager.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void MelodyCubeManager::describe(TypeBuilder<MelodyCubeManager>& type) {
    type.LV_FIELD(platform1)
        .LV_FIELD(platform2)
        .LV_FIELD(platform3)
        .LV_FIELD(melodyTriggered_C)
        .LV_FIELD(melodyTriggered_D)
        .LV_FIELD(melodyTriggered_E)
        .LV_FIELD(isFin)
        .LV_FIELD(dreamCatcherFac)
        .LV_FIELD(createEffectFac)
        .LV_FIELD(dreamCatcherPosition)
        .LV_OP(PuzzleComplete);
}

void MelodyCubeManager::onCreate() {
    // The first manager created keeps the slot; a later one leaves it alone.
    if (!Instance) Instance = this;
}

void MelodyCubeManager::onFrame() {
    // A cube taken off before the third is placed clears its flag, so the notes must be held at
    // the same time.
    if (isFin || !melodyTriggered_C || !melodyTriggered_D || !melodyTriggered_E) return;
    PuzzleComplete();
    isFin = true;
}

void MelodyCubeManager::PuzzleComplete() {
    GameManager::Instance->PuzzleUI_Off();
    createAtRewardPoint(createEffectFac);
    createAtRewardPoint(dreamCatcherFac);
    platform1->setActive(false);
    platform2->setActive(false);
    platform3->setActive(false);
}

void MelodyCubeManager::createAtRewardPoint(const TemplateRef& what) {
    // The manager is the parent, but the position is taken from dreamCatcherPosition.
    if (SceneObject* made = engine().service<Content>()->instantiate(what, &object()))
        made->setPosition(dreamCatcherPosition->position());
}

} // namespace lv
