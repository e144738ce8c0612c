#pragma once
// A nightmare: an obstacle of a particle effect, a flare and a wall across the way. An object whose
// name contains "Purple" entering its volume dispels it for good; nothing shows until the player's
// hands are empty: then both effects stop looping (their particles run out), the wall is removed,
// and after 2 s of empty-handed time the nightmare's own clip plays once. Picking something up
// again pauses that count.
//
// The flare is the effect of the object named "Flare Particle": the nightmare's own descendant of
// that name when it has one (so that several nightmares can share a scene), else the scene's.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;
class Collider;
class ParticleEffect;

class Nightmare : public Component {
    LV_COMPONENT(Nightmare)
    static constexpr const char* kFlareName = "Flare Particle";
    static constexpr float kSoundDelay = 2;

    Handle<AudioSource> audioSource;
    bool nightmareDestoryed = false;
    Handle<ParticleEffect> nightmareParticle;
    Handle<ParticleEffect> subParticle;
    Handle<SceneObject> wallCollider;
    bool effectOn = false;
    float currentTime = 0;

    void onBegin() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
};

} // namespace lv
