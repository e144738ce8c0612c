#pragma once
// The progress display's sound, played by events of the display's animations.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class AudioSource;

class PuzzleUISound : public Component {
public:
    void onBegin() override;
    // The source's own clip once, over whatever it plays.
    void PlaySound();

private:
    Handle<AudioSource> audio;
};

} // namespace lv
