/*
 * Offers the steps of the closing shot as separate named operations; nothing here puts them in
 * sequence. Some switch scene objects on or off, and the last two act through the game and scene
 * managers, doing nothing when those are absent.
 */
#include "finales/FS_WhiteScreen.h"

#include "flow/GameManager.h"
#include "flow/GameSceneManager.h"
#include "platform/content/Registry.h"

namespace lv {

void FS_WhiteScreen::describe(TypeBuilder<FS_WhiteScreen>& type) {
    type.LV_FIELD(whiteLight)
        .LV_FIELD(starParticles)
        .LV_FIELD(yellowstar)
        .LV_FIELD(yellowstarParticle)
        .LV_OP(WhiteLight)
        .LV_OP(StarParticles)
        .LV_OP(DestroyYellowStar)
        .LV_OP(BGMFadeout)
        .LV_OP(LoadNextScene);
}

namespace {
void setActive(const Handle<SceneObject>& o, bool on) {
    if (SceneObject* p = o.get()) p->setActive(on);
}
} // namespace

void FS_WhiteScreen::WhiteLight() {
    setActive(whiteLight, true);
}

void FS_WhiteScreen::StarParticles() {
    setActive(starParticles, true);
}

void FS_WhiteScreen::DestroyYellowStar() {
    // Both objects are switched off, not destroyed.
    setActive(yellowstar, false);
    setActive(yellowstarParticle, false);
}

void FS_WhiteScreen::BGMFadeout() {
    // This raises a flag on the game manager; no sound is touched here.
    if (GameManager* game = GameManager::Instance.get()) game->episodeComplete = true;
}

void FS_WhiteScreen::LoadNextScene() {
    if (GameSceneManager* flow = GameSceneManager::Instance.get())
        startSequence("LoadNextSceneForMap", flow->LoadNextSceneForMap());
}

} // namespace lv
