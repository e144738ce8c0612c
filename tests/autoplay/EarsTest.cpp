// What the built-in player's ear names from a sound's samples: the note, in the right octave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "autoplay/Ears.h"
#include "platform/audio/AudioClip.h"

namespace lv {
namespace {

// A plucked tone as the game's notes sound: a fundamental with two overtones, dying away.
AudioClip tone(double hz, double seconds, int channels = 1) {
    AudioClip clip;
    clip.name = "tone";
    clip.channels = channels;
    const int n = int(seconds * clip.sampleRate);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / clip.sampleRate, w = 2 * M_PI * hz * t;
        // The overtones lie at two and three times the fundamental and are weaker, so a correct
        // ear must name the lowest of the three.
        const float v =
            float(std::exp(-3 * t) * (0.6 * std::sin(w) + 0.3 * std::sin(2 * w) + 0.15 * std::sin(3 * w)));
        // Channels are interleaved and carry the same value, giving n times channels samples in
        // all.
        for (int c = 0; c < channels; ++c)
            clip.samples.push_back(v);
    }
    return clip;
}

// The stereo case guards the channel handling: read as a single stream, each value would come
// twice, halving 440 Hz to 220 Hz and naming A3 instead of A4.
TEST(Ears, NameTheNoteOfATone) {
    struct Case {
        const char* name;
        double hz;
        int channels;
        const char* note;
    } cases[] = {
        {"middle C", 261.63, 1, "C4"}, {"E above it", 329.63, 1, "E4"}, {"G", 392.0, 1, "G4"},
        {"high C", 523.25, 1, "C5"},   {"D5", 587.33, 1, "D5"},         {"A4 in stereo", 440.0, 2, "A4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(autoplay::noteName(autoplay::pitchOf(tone(c.hz, 0.5, c.channels))), c.note);
    }
}

TEST(Ears, AChordsIntervalsAreCountedInSemitones) {
    const float c = autoplay::pitchOf(tone(261.63, 0.5)), e = autoplay::pitchOf(tone(329.63, 0.5)),
                g = autoplay::pitchOf(tone(392.0, 0.5));
    // A semitone is a factor of 2^(1/12): 329.63 / 261.63 is about 1.26, or 4 semitones, and 392 /
    // 261.63 about 1.5, or 7. The last interval is their difference, 3.
    EXPECT_EQ(autoplay::semitones(c, e), 4);
    EXPECT_EQ(autoplay::semitones(c, g), 7);
    EXPECT_EQ(autoplay::semitones(e, g), 3);
}

TEST(Ears, ASoundTooShortOrSilentNamesNoNote) {
    // 0.05 s still holds 22 cycles of 440 Hz, so the length is what rules this tone out. 0 stands
    // for no pitch, which noteName turns into an empty name.
    EXPECT_EQ(autoplay::pitchOf(tone(440, 0.05)), 0.0f);
    AudioClip silence = tone(440, 0.5);
    std::fill(silence.samples.begin(), silence.samples.end(), 0.0f);
    EXPECT_EQ(autoplay::pitchOf(silence), 0.0f);
    EXPECT_EQ(autoplay::noteName(0), "");
}

} // namespace
} // namespace lv
