#include "puzzles/fog/FogSound.h"

#include "dialogue/DialogueManager.h"
#include "flow/AudioFadeout.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControl.h"

namespace lv {

void FogSound::describe(TypeBuilder<FogSound>& type) {
    type.LV_FIELD(platform)
        .LV_FIELD(preFogTerrain)
        .LV_FIELD(postFogTerrain)
        .LV_FIELD(BGM)
        .LV_FIELD(UIfadeSpeed)
        .LV_FIELD(fadeImage)
        .LV_FIELD(fogcubeIn);
}

Handle<ParticleEffect> FogSound::effectNamed(std::string_view name) const {
    SceneObject* o = engine().find(name);
    ParticleEffect* effect = o ? o->getComponent<ParticleEffect>() : nullptr;
    // ParticleEffect has a field called lifetime too: ask the component for its own.
    return {effect, effect ? static_cast<Component*>(effect)->lifetime() : nullptr};
}

void FogSound::onCreate() {
    if (!Instance) Instance = this;
}

void FogSound::onBegin() {
    postFogTerrain->setActive(false);
    // Found by name so the fog can be dressed without touching this component.
    fog = effectNamed("Fog");
    subFog = effectNamed("SubFog");
}

void FogSound::onTriggerStay(Collider& other) {
    if (fogcubeIn) return;
    SceneObject& cube = other.object();
    if (cube.name().find("FogCube") == std::string::npos) return;
    if (PlayerControl::Instance->holdingItem) return;

    fogcubeIn = true;
    startSequence("MapTransition", MapTransition());
    if (auto* sound = cube.getComponent<AudioSource>())
        startSequence(AudioFadeout::FadeOut(sound, kCubeFadeTime));
    // The particles already in the air drift on and run out.
    if (fog) fog->looping = false;
    if (subFog) subFog->looping = false;
    engine().destroy(&cube, kCubeRemovalSeconds);
}

Sequence FogSound::MapTransition() {
    PlayerControl::Instance->pausePlayer = true;
    co_await waitSeconds(kBeforeFadeSeconds);

    // From the image's alpha at this moment (normally clear) to covered.
    glm::vec4 colour = fadeImage->colour;
    for (int step = 0; step < kFadeSteps; ++step) {
        colour.a += kFadeAlphaStep;
        fadeImage->colour = colour;
        co_await waitSeconds(UIfadeSpeed);
    }

    // Behind the covered screen: the passage as it is without fog.
    if (DialogueManager::Instance && DialogueManager::Instance->DialogueButtonAnim)
        DialogueManager::Instance->DialogueButtonAnim->setBool("isOpen", false);
    BGM->setActive(true);
    postFogTerrain->setActive(true);
    engine().destroy(preFogTerrain.get());
    platform->setActive(false);

    co_await waitSeconds(kCoveredSeconds);
    for (int step = 0; step < kFadeSteps; ++step) {
        colour.a -= kFadeAlphaStep;
        fadeImage->colour = colour;
        co_await waitSeconds(UIfadeSpeed);
    }
    PlayerControl::Instance->pausePlayer = false;
}

} // namespace lv
