#pragma once
// The progress display's sound, played by events of the display's animations.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class PuzzleUISound : public Component {
    LV_COMPONENT(PuzzleUISound)
    void onBegin() override;
    // The source's own clip once, over whatever it plays.
    void PlaySound();

private:
    Handle<AudioSource> audio;
};

} // namespace lv
