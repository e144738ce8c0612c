#pragma once
// The horn at the end of an episode. An object whose name contains "Yellow" entering the horn's
// volume is remembered for good; the first frame after that in which the player's hands are empty
// starts the finale, wherever the item was let go: the closing camera takes over, the player is
// frozen and its camera anchor switched off, the music fades, the horn sounds 3.5 s later, and a
// scene-loading sequence (overlay, 8 s, next scene) starts every 4.5 s until the first one loads
// the next scene, about 12.5 s after the finale began. Nothing here ever releases the player.
//
// `complete`, when something sets it, loads the next scene through the short sequence instead.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;
class Collider;

class HornTrigger : public Component {
    LV_COMPONENT(HornTrigger)
    static constexpr double kHornDelay = 3.5;
    static constexpr float kLoadEvery = 4.5f;

    Handle<SceneObject> finalCam;
    bool complete = false;

    void onBegin() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
    void HornFin();

private:
    Handle<AudioSource> audioSource;
    bool keystoneIn = false;
    bool isFin = false;
    float currentTime = 0;

    void startFinale();
};

} // namespace lv
