#pragma once
// A sound in memory: float samples in -1...1, interleaved when stereo. Clips are shared,
// immutable once loaded, and played by any number of voices at once.
#include <cstddef>
#include <string>
#include <vector>

namespace lv {

struct AudioClip {
    // Every synthesised sound uses it; WAV files keep their own rate.
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    int channels = 1; // 1 or 2
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double duration() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0; }
};

} // namespace lv
