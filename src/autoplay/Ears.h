#pragma once
// What a musical ear makes of a sound: its pitch, from the samples that are played.
#include <string>

namespace lv {
struct AudioClip;
}

namespace lv::autoplay {

// The fundamental in Hz: the period that best repeats a tenth of a second just after the attack;
// 0 for a clip too short to tell or with no clear period (silence, noise).
float pitchOf(const AudioClip& clip);
// The nearest note as a musician names it ("C5", "F#4"); empty for 0 Hz.
std::string noteName(float hz);
// Semitones from a to b, rounded.
int semitones(float a, float b);

} // namespace lv::autoplay
