/*
 * Turns physics callbacks into a per-frame ending: stay and exit keep chameleonIn and the item's
 * itemDisabled flag in step, and onFrame acts only while chameleonIn is set and the player's hands
 * are empty. currentTime collects the time of those frames and, once past kBlossomSeconds, leads
 * to Blossom, the episode flag and a loading sequence.
 */
#include "finales/RainbowTree.h"

#include "companion/ItemRotate.h"
#include "flow/GameManager.h"
#include "flow/GameSceneManager.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"

namespace lv {

namespace {
bool isKeyItem(const SceneObject& o) {
    return o.name().find("Yellow") != std::string::npos;
}
} // namespace

void RainbowTree::describe(TypeBuilder<RainbowTree>& type) {
    type.LV_FIELD(finalCam).LV_FIELD(treeLeaf).LV_FIELD(blossomParticle).LV_FIELD(blossomPosition);
}

void RainbowTree::onBegin() {
    if (SceneObject* leaf = treeLeaf.get()) leaf->setActive(false);
}

void RainbowTree::setItemDisabled(SceneObject& item, bool disabled) {
    if (ItemRotate* visual = item.getComponentInChildren<ItemRotate>(true)) visual->itemDisabled = disabled;
}

void RainbowTree::onTriggerStay(Collider& other) {
    if (!isKeyItem(other.object())) return;
    chameleonIn = true;
    setItemDisabled(other.object(), true);
}

void RainbowTree::onTriggerExit(Collider& other) {
    if (!isKeyItem(other.object())) return;
    chameleonIn = false;
    setItemDisabled(other.object(), false);
}

void RainbowTree::onFrame() {
    PlayerControl* player = PlayerControl::Instance.get();
    // Leaving the volume or holding an item stops the timer but does not reset it: after 2 s
    // inside, a return needs only a little over 1 s more.
    if (!chameleonIn || !player || player->holdingItem) return;
    if (SceneObject* cam = finalCam.get()) cam->setActive(true);
    player->pausePlayer = true;
    if (SceneObject* anchor = player->cameraAnchor.get()) anchor->setActive(false);
    currentTime += float(engine().time().frameTime());
    if (currentTime > kBlossomSeconds) {
        Blossom();
        if (GameManager* game = GameManager::Instance.get()) game->episodeComplete = true;
        if (GameSceneManager* flow = GameSceneManager::Instance.get())
            startSequence("LoadNextSceneForMap", flow->LoadNextSceneForMap());
        currentTime = 0;
    }
}

void RainbowTree::Blossom() {
    if (blossomParticleOn) return;
    if (SceneObject* leaf = treeLeaf.get()) leaf->setActive(true);
    Content* content = engine().service<Content>();
    if (content && !blossomParticle.empty()) content->instantiate(blossomParticle, blossomPosition.get());
    // Set even when no effect could be created, so a missing service or template is not tried
    // again on the timer's next round.
    blossomParticleOn = true;
}

} // namespace lv
