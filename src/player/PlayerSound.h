#pragma once
// Footsteps and the landing thump, splashing while the character stands in water. It sits on the
// object with the character's Animator: the walk and landing clips call stepSoundRight,
// stepSoundLeft and landingSound by name from their events.
#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AudioSource;

class PlayerSound : public Component {
    LV_COMPONENT(PlayerSound)
    static Handle<PlayerSound> Instance;
    static constexpr float kVolume = 0.3f;

    Handle<AudioSource> audioSource;
    AudioClipRef rightStep;
    AudioClipRef leftStep;
    AudioClipRef rightStepWater;
    AudioClipRef leftStepWater;
    AudioClipRef landing;
    bool isWater = false;

    void onCreate() override;
    void onBegin() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void stepSoundRight();
    void stepSoundLeft();
    void landingSound();

private:
    void playOnce(const AudioClipRef& clip);
};

// Water volumes are told by the word "Water" in their object's name (case matters).
bool isWaterVolume(const Collider& collider);

} // namespace lv
