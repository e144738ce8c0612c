/*
 * Turns three cube flags, written from outside by the platforms, into lights, auroras and a
 * one-time move of the player behind a covered screen. onBegin finds the auroras under the lights;
 * onFrame then polls the flags, updates each light and aurora pair and, when the three flags hold
 * at once, launches MapTransition as a sequence that runs on over later frames. The lights and
 * auroras keep following the flags after the transition has begun.
 */
#include "puzzles/treehouse/TR_TreehouseManager.h"

#include "flow/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControl.h"

namespace lv {

namespace {
// ParticleEffect's own `lifetime` field hides the component's lifetime token.
Handle<ParticleEffect> auroraOf(const Handle<SceneObject>& light) {
    ParticleEffect* effect = light ? light->getComponentInChildren<ParticleEffect>(true) : nullptr;
    return Handle<ParticleEffect>(effect, effect ? static_cast<Component*>(effect)->lifetime() : nullptr);
}
} // namespace

void TR_TreehouseManager::describe(TypeBuilder<TR_TreehouseManager>& type) {
    type.LV_FIELD(finalPosition)
        .LV_FIELD(finalBlockCollider)
        .LV_FIELD(checkCube1)
        .LV_FIELD(checkCube2)
        .LV_FIELD(checkCube3)
        .LV_FIELD(isOn)
        .LV_FIELD(light1)
        .LV_FIELD(light2)
        .LV_FIELD(light3)
        .LV_FIELD(bridge)
        .LV_FIELD(fadeImage)
        .LV_FIELD(UIfadeSpeed);
}

void TR_TreehouseManager::onCreate() {
    // The first manager created keeps the role; a later one does not replace it while the first is
    // alive.
    if (!Instance) Instance = this;
}

void TR_TreehouseManager::onBegin() {
    finalBlockCollider->setActive(false);
    aurora1 = auroraOf(light1);
    aurora2 = auroraOf(light2);
    aurora3 = auroraOf(light3);
}

void TR_TreehouseManager::onFrame() {
    showLight(checkCube1, light1.get(), aurora1.get());
    showLight(checkCube2, light2.get(), aurora2.get());
    showLight(checkCube3, light3.get(), aurora3.get());
    if (checkCube1 && checkCube2 && checkCube3 && !isOn) {
        if (GameManager* game = GameManager::Instance.get()) game->PuzzleUI_Off();
        startSequence("MapTransition", MapTransition());
        // Set in the same frame as the start, because the flags normally stay true and the next
        // frame would otherwise launch a second transition.
        isOn = true;
        finalBlockCollider->setActive(true);
    }
}

void TR_TreehouseManager::showLight(bool cubeIn, SceneObject* light, ParticleEffect* aurora) {
    if (!cubeIn) {
        if (aurora) aurora->looping = false;
        return;
    }
    if (light) light->setActive(true);
    if (!aurora) return;
    aurora->looping = true;
    // An aurora that ran out after its cube was carried off starts again when the cube returns.
    if (!aurora->isEmitting()) aurora->play();
}

Sequence TR_TreehouseManager::MapTransition() {
    PlayerControl* player = PlayerControl::Instance.get();
    if (player) player->pausePlayer = true;
    co_await waitSeconds(kFreezeSeconds);

    // The colour is read once and only alpha changes from here on. Starting at alpha 0, 100 steps
    // of 0.01 end at about 1; with the default UIfadeSpeed of 0.01 the waits add up to 1 s.
    const glm::vec4 colour = fadeImage->colour;
    float alpha = colour.a;
    for (int step = 0; step < kFadeSteps; ++step) {
        alpha += kAlphaStep;
        fadeImage->colour = {colour.r, colour.g, colour.b, alpha};
        co_await waitSeconds(UIfadeSpeed);
    }

    // The bridge and the player change place between the two fades, while the image covers the
    // view, so the jump is not seen.
    bridge->setActive(true);
    placePlayer();
    co_await waitSeconds(kDarkSeconds);

    for (int step = 0; step < kFadeSteps; ++step) {
        alpha -= kAlphaStep;
        fadeImage->colour = {colour.r, colour.g, colour.b, alpha};
        co_await waitSeconds(UIfadeSpeed);
    }
    // The player is looked up again because several seconds of waits have passed and the pointer
    // taken at the start may no longer be valid.
    if (PlayerControl* p = PlayerControl::Instance.get()) p->pausePlayer = false;
}

void TR_TreehouseManager::placePlayer() {
    PlayerControl* player = PlayerControl::Instance.get();
    if (!player) return;
    SceneObject& body = player->object();
    body.setPosition(finalPosition->position());
    body.setLocalRotation(finalPosition->rotation());
    // The body arrives standing still, whatever it was doing when the screen went dark.
    if (Rigidbody* rb = body.getComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0));
    player->ResetPlayerPosition();
}

} // namespace lv
