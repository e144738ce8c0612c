/*
 * Judges a cube dropped on the tile and moves the puzzle up or down a level. onTriggerEnter
 * compares tileNumber, which the manager rewrites during a wave, with correctOne, then hands over
 * to PuzzleComplete or Missed. Those change the shared level at once and leave the delayed part,
 * sending the cube back or making the reward, to sequences.
 */
#include "puzzles/simon_says/SS_Tiles.h"

#include "companion/ItemRotate.h"
#include "flow/GameManager.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"
#include "puzzles/simon_says/SimonSaysManager.h"

namespace lv {

void SS_Tiles::describe(TypeBuilder<SS_Tiles>& type) {
    type.LV_FIELD(tileNumber).LV_FIELD(centerPos).LV_FIELD(teleportEffectFac).LV_FIELD(dreamCatcherFac);
}

void SS_Tiles::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Item")) return;
    const PlayerControl* player = PlayerControl::Instance.get();
    // A carried cube leaves before duringWave is touched, so walking across tiles with it answers
    // nothing.
    if (player && player->holdingItem) return;
    SimonSaysManager* manager = SimonSaysManager::Instance.get();
    if (!manager) return;
    log("entered sstile trigger");
    // Cleared before judging, so right and wrong answers alike let SS_Entrance switch its volume
    // on again.
    manager->duringWave = false;
    if (int(tileNumber) == manager->correctOne)
        PuzzleComplete(other);
    else
        Missed(other);
}

void SS_Tiles::PuzzleComplete(Collider& other) {
    // Dereferenced without a test because onTriggerEnter has already returned if there is no
    // manager; a new caller must check first.
    SimonSaysManager& manager = *SimonSaysManager::Instance.get();
    GameManager* hud = GameManager::Instance.get();
    log("got it right");
    if (manager.level == 3) {
        if (ItemRotate* visual = other.object().getComponentInChildren<ItemRotate>(true))
            visual->dontDisappear = false;
        startSequence("MakeDreamCatcher", MakeDreamCatcher(Handle<Collider>(&other)));
        // Level 4 is the finished state: CheckLevel chooses no wave for it, so later requests
        // start nothing.
        manager.level += 1;
        if (hud) {
            hud->PuzzleUI_On();
            hud->PuzzleUI_Off();
        }
        return;
    }
    startSequence("PuzzleCubeTeleport", PuzzleCubeTeleport(Handle<SceneObject>(&other.object())));
    manager.level += 1;
    if (hud) hud->PuzzleUI_On();
}

void SS_Tiles::Missed(Collider& other) {
    SimonSaysManager& manager = *SimonSaysManager::Instance.get();
    log("missed");
    startSequence("PuzzleCubeTeleport", PuzzleCubeTeleport(Handle<SceneObject>(&other.object())));
    // 3 becomes 2 and 2 becomes 1, while 1 stays, since CheckLevel has no waves below it.
    if (manager.level != 1) manager.level -= 1;
    if (GameManager* hud = GameManager::Instance.get()) hud->PuzzleUI_Off();
}

SceneObject* SS_Tiles::effectOn(SceneObject& parent, const glm::vec3& position) {
    Content* content = engine().service<Content>();
    if (!content || teleportEffectFac.empty()) return nullptr;
    SceneObject* effect = content->instantiate(teleportEffectFac, &parent);
    if (effect) effect->setPosition(position);
    return effect;
}

Sequence SS_Tiles::PuzzleCubeTeleport(Handle<SceneObject> cube) {
    if (SceneObject* c = cube.get())
        if (SceneObject* effect = effectOn(*c, c->position())) engine().destroy(effect, kTeleportSeconds);
    co_await waitSeconds(kTeleportSeconds);
    // Both handles are read after the wait, because either object may have gone during the 2 s.
    SceneObject* c = cube.get();
    SceneObject* home = centerPos.get();
    if (c && home) {
        c->setPosition(home->position());
        if (SceneObject* effect = effectOn(*c, c->position())) engine().destroy(effect, kTeleportSeconds);
    }
    co_await waitSeconds(kTeleportSeconds);
}

Sequence SS_Tiles::MakeDreamCatcher(Handle<Collider> cubeCollider) {
    co_await waitSeconds(kRewardDelaySeconds);
    // Destroys the collider, not the cube object, so it can enter no tile again. This comes before
    // the checks below and happens even when no reward can be made.
    if (Collider* c = cubeCollider.get()) engine().destroy(c);
    Content* content = engine().service<Content>();
    SceneObject* home = centerPos.get();
    if (!content || !home || dreamCatcherFac.empty()) co_return;
    SceneObject* reward = content->instantiate(dreamCatcherFac, home);
    if (!reward) co_return;
    reward->setLocalPosition(glm::vec3(0));
    if (SceneObject* effect = effectOn(*reward, reward->position())) effect->setLocalPosition(glm::vec3(0));
}

} // namespace lv
