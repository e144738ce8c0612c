#pragma once
// One key of the floor xylophone: a trigger volume with its own audio source.
//
// Pressing: a cube carried onto the key (a collider tagged "Item" while the player carries an
// item) is listed in cubeInside and, if the key was empty, becomes touchedCube; the player
// arriving empty-handed presses it too. Anything else is ignored.
// Releasing: the player leaving with an item, or any "Item" collider leaving, takes the carried
// item off the list and releases the key once the list is empty; the player leaving
// empty-handed releases a key that holds no cube. A release fades the note out, clears the
// key's flag on the manager and sets the manager's chord timer back to 0.
//
// The note loops while the key is pressed; FadeIn restarts it from the beginning and raises the
// volume by the step every 0.05 s until it reaches 0.7 (0.72 with the step 0.02), FadeOut lowers
// it by the step every 0.05 s and stops it at 0. A key runs at most one of its fades at a time.
//
// Once the manager reports isFin, every frame the key starts a slow music fade on its source
// and asks for its own removal 3 s later (the earliest request wins), and its first cube is
// dismissed once with the disappear effect.
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;
class Collider;
class XylophoneManager;

class XylophoneTrigger : public Component {
    LV_COMPONENT(XylophoneTrigger)
    enum class xylophoneState : int32_t {
        XylophoneC = 0,
        XylophoneD = 1,
        XylophoneE = 2,
        XylophoneF = 3,
        XylophoneG = 4,
        XylophoneA = 5,
        XylophoneB = 6,
        XylophoneC2 = 7,
    };

    static constexpr float kFadeStep = 0.02f;
    static constexpr float kLoudness = 0.7f;
    static constexpr double kFadeStepSeconds = 0.05;
    static constexpr float kClosingFadeStep = 0.001f;
    static constexpr double kRemovalSeconds = 3;

    Handle<SceneObject> touchedCube;
    xylophoneState melodyPlatform = xylophoneState::XylophoneC;
    Handle<AudioSource> audioSource;
    AudioClipRef noteSound;
    TemplateRef disappearEffectFac;
    bool doOnce = false;
    bool isCube = false;
    std::vector<Handle<SceneObject>> cubeInside;

    void checkContent(ContentCheck& check) const;
    void onBegin() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void CheckMelody(Collider* other = nullptr);
    void ResetTrigger();
    void XylophoneSound();
    void XylophoneSoundOff();
    Sequence FadeIn(Handle<AudioSource> audioSource, float FadeTime);
    Sequence FadeOut(Handle<AudioSource> audioSource, float FadeTime);
    void DestroyCubes();

private:
    bool* managerFlag() const;
    void release();
    bool listed(const SceneObject* cube) const;
};

} // namespace lv
