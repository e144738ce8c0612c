/*
 * Records in a trigger callback that the nightmare was hit, and leaves the visible work to
 * onFrame, which acts only in frames where the player holds nothing. The audio source and both
 * effects are looked up in onBegin, while the wall comes from a described field. currentTime
 * gathers the empty-handed time and effectOn keeps the clip from playing twice.
 */
#include "puzzles/keystone/Nightmare.h"

#include "companion/PlayerLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace lv {

void Nightmare::describe(TypeBuilder<Nightmare>& type) {
    type.LV_FIELD(audioSource)
        .LV_FIELD(nightmareDestoryed)
        .LV_FIELD(nightmareParticle)
        .LV_FIELD(subParticle)
        .LV_FIELD(wallCollider)
        .LV_FIELD(effectOn)
        .LV_FIELD(currentTime);
}

namespace {
// ParticleEffect's own `lifetime` field hides the component's lifetime token.
Handle<ParticleEffect> handleOf(ParticleEffect* effect) {
    return Handle<ParticleEffect>(effect, effect ? static_cast<Component*>(effect)->lifetime() : nullptr);
}
ParticleEffect* effectOf(const SceneObject* o) {
    return o ? o->getComponent<ParticleEffect>() : nullptr;
}
// Depth-first search below o, not counting o itself; a child's whole subtree is searched before
// its next sibling, and the first match wins.
const SceneObject* descendantNamed(const SceneObject& o, std::string_view name) {
    for (const SceneObject* c : o.children()) {
        if (c->name() == name) return c;
        if (const SceneObject* d = descendantNamed(*c, name)) return d;
    }
    return nullptr;
}
} // namespace

void Nightmare::onBegin() {
    audioSource = getComponent<AudioSource>();
    nightmareParticle = handleOf(object().getComponentInChildren<ParticleEffect>(true));
    const SceneObject* flare = descendantNamed(object(), kFlareName);
    if (!flare) flare = engine().find(kFlareName);
    subParticle = handleOf(effectOf(flare));
}

void Nightmare::onTriggerEnter(Collider& other) {
    // Nothing in this class clears the flag again, so the object may leave the volume afterwards.
    if (other.object().name().find("Purple") != std::string::npos) nightmareDestoryed = true;
}

void Nightmare::onFrame() {
    if (!nightmareDestoryed || playerHoldsItem()) return;
    // The effects are stopped as a pair: if either is missing, neither is touched, while the timer
    // and the wall removal go on.
    if (nightmareParticle && subParticle) {
        nightmareParticle->looping = false;
        subParticle->looping = false;
    }
    currentTime += float(engine().time().frameTime());
    if (currentTime > kSoundDelay && !effectOn) {
        if (audioSource) audioSource->playOneShot(audioSource->clip());
        // Set even when there is no audio source, so the moment passes once either way.
        effectOn = true;
        currentTime = 0;
    }
    // Reached in every empty-handed frame after the hit, hence the check that the wall is still
    // there.
    if (SceneObject* wall = wallCollider.get()) engine().destroy(wall);
}

} // namespace lv
