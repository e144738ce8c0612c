#pragma once
// Music fades as timed sequences. They only build the sequence: the caller runs it on one of its
// own components, so a fade ends early when that component goes away (with its scene, say), and
// the volume then stays where it got to.
//
// FadeOut: lowers the volume by FadeTime, waits 0.1 s of game time and one more frame, and repeats
// until the volume is 0; then stops the source and puts its volume back to where the fade found
// it, so it is silent but ready to play again. Each step reads the volume afresh, so fades on one
// source add up.
// FadeIn: starts the source (if it is not playing) from silence and raises it by FadeTime per
// step, on the same clock, up to the volume it had when the fade began (full volume when that
// was 0).
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace lv {

class AudioSource;

class AudioFadeout {
public:
    static Sequence FadeOut(Handle<AudioSource> audioSource, float FadeTime);
    static Sequence FadeIn(Handle<AudioSource> audioSource, float FadeTime);

    static constexpr double kStepSeconds = 0.1;
};

} // namespace lv
