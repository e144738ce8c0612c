#pragma once
// A sound made from numbers instead of a recording: a tone, a chime, a noise burst or a short
// melody. Rendering is deterministic (noise comes from a fixed seed), mono at 44100 Hz, and the
// result is scaled so that its loudest sample is `volume`.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lv {

enum class Waveform { Sine, Triangle, Square, Saw };
enum class NoiseColour { White, Pink };

// Attack to full level, decay to the sustain level, hold, and release to silence so that the
// release ends with the sound. A release longer than half the sound is cut to half, so a short
// sound is never silent; one too short for its attack releases from where the attack got to.
struct Envelope {
    float attack = 0.005f; // seconds
    float decay = 0;       // seconds
    float sustain = 1;     // level, 0...1
    float release = 0.05f; // seconds
    float level(float t, float length) const;
};

// One component of a pitched sound: the waveform at ratio x the pitch.
struct Partial {
    float ratio = 1;
    float level = 1;
    float decay = 0; // seconds to fall to a third (1/e) on its own; 0 keeps it steady
};

struct MelodyNote {
    float frequency = 0; // 0 is a rest
    float length = 0.25f;
};

struct SoundDescription {
    enum class Kind { Tone, Chime, Noise, Melody };
    Kind kind = Kind::Tone;
    float volume = 0.8f;
    Envelope envelope;

    // Tone and chime; a melody plays its notes with the same waveform and partials.
    float frequency = 440;
    float length = 0.5f;
    Waveform waveform = Waveform::Sine;
    std::vector<Partial> partials{Partial{}};
    std::vector<MelodyNote> notes;

    // Noise: a band from lowCut to highCut Hz (0 leaves that side open).
    NoiseColour colour = NoiseColour::White;
    float lowCut = 0;
    float highCut = 0;
    uint64_t seed = 1;

    // The partials a chime has when its file gives none: a bell's uneven overtones, the higher
    // ones dying first.
    static std::vector<Partial> bellPartials();
};

AudioClip renderSound(const SoundDescription& sound);
// How many frames renderSound makes, without making them.
size_t soundFrames(const SoundDescription& sound);

} // namespace lv
