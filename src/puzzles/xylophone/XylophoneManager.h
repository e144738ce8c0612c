#pragma once
// The floor xylophone's manager: the eight keys report which notes sound through the
// xyloTriggered_ flags, and a chord held for more than 0.7 s solves the puzzle.
//
// Chords: (C or high C) + E + G, or D + F + A; B takes part in none. While a chord sounds, the
// frame time adds up in stayTime; any key's release sets it back to 0. Once stayTime passes
// 0.7 s the closing sequence starts, exactly once (playOnce):
//   1 s, isFin (the keys fade and go away, see XylophoneTrigger), 1 s, the closing sound as a
//   one-shot, 0.5 s, the reward and its effect (KeystoneOut), 1 s.
#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/content/FieldTraits.h"
#include "platform/content/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class XylophoneManager : public Component {
    LV_COMPONENT(XylophoneManager)
    static constexpr float kChordSeconds = 0.7f;

    static inline Handle<XylophoneManager> instance;

    bool xyloTriggered_C = false;
    bool xyloTriggered_D = false;
    bool xyloTriggered_E = false;
    bool xyloTriggered_F = false;
    bool xyloTriggered_G = false;
    bool xyloTriggered_A = false;
    bool xyloTriggered_B = false;
    bool xyloTriggered_C2 = false;
    bool isFin = false;
    bool playOnce = false;
    TemplateRef dreamCatcherFac;
    TemplateRef createEffectFac;
    Handle<SceneObject> dreamCatcherPosition;
    AudioClipRef finSound;
    Handle<AudioSource> audioSource;
    float stayTime = 0;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    Sequence PuzzleCompleteFin();
    void KeystoneOut();

    bool chordSounds() const;
};

} // namespace lv
