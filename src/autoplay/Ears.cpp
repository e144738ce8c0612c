#include "autoplay/Ears.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace lv::autoplay {

float pitchOf(const AudioClip& clip) {
    const int rate = clip.sampleRate, channels = std::max(clip.channels, 1);
    const size_t start = size_t(rate / 50), window = size_t(rate / 10);
    // What is played: a described sound's samples are made the first time they are asked for.
    const std::vector<float>& samples = clip.pcm();
    const size_t frames = samples.size() / size_t(channels);
    auto at = [&](size_t i) { return samples[i * size_t(channels)]; };
    const int minLag = rate / 1200, maxLag = rate / 80;
    if (frames < start + window + size_t(maxLag)) return 0;
    double best = -1;
    int bestLag = 0;
    for (int lag = minLag; lag < maxLag; ++lag) {
        double sum = 0, na = 0, nb = 0;
        for (size_t i = 0; i < window; ++i) {
            const float a = at(start + i), b = at(start + i + size_t(lag));
            sum += a * b;
            na += a * a;
            nb += b * b;
        }
        // The first lag that repeats clearly better than any before it: the period, not a
        // multiple of it.
        const double r = sum / std::sqrt(na * nb + 1e-12);
        if (r > best + 1e-3) {
            best = r;
            bestLag = lag;
        }
    }
    // Noise or silence repeats at no period: nothing an ear would call a note.
    return bestLag && best > 0.5 ? float(rate) / float(bestLag) : 0;
}

std::string noteName(float hz) {
    if (hz <= 0) return "";
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int n = int(std::lround(12 * std::log2(hz / 440.0) + 57)); // semitones from C0
    return std::string(names[((n % 12) + 12) % 12]) + std::to_string(n / 12);
}

int semitones(float a, float b) {
    return int(std::lround(12 * std::log2(b / a)));
}

} // namespace lv::autoplay
