#pragma once
// The narration of a story scene: picks the voice clip of the current language once, when the
// scene is created, and starts it. A later language switch leaves a playing narration alone.
#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class NarManager : public Component {
    LV_COMPONENT(NarManager)
    AudioClipRef nar_KOR, nar_ENG;

    void onCreate() override;
    void LanguageUpdate();

private:
    Handle<AudioSource> audio;
};

} // namespace lv
