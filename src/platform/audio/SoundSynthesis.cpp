/*
 * Turns a SoundDescription into samples. renderSound chooses by kind: a tone or chime is one note,
 * a melody appends its notes to the same vector one after another, and noise runs through filters.
 * Each renderer applies the envelope itself, and scaleToPeak then brings the finished clip to the
 * described volume. soundFrames gives the length without rendering, so it and the renderers must
 * both count through sampleCount.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/SoundDescription.h"
#include "platform/core/Random.h"

namespace lv {

namespace {

constexpr double kRate = AudioClip::kSampleRate;

// Softens the jump of square and saw waves over one sample, which keeps high notes from
// folding back into harsh tones below them.
double polyBlep(double phase, double step) {
    // phase and step are in cycles, step being the part of a cycle one sample covers. At phase 0
    // the result is -1, which pulls a square's +1 down to 0, the middle of its jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double wave(Waveform w, double phase, double step) {
    switch (w) {
    case Waveform::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Waveform::Triangle:
        // Runs from -1 at phase 0 to 1 at phase 0.5 and back; with no jump, it needs no softening.
        return 1 - 4 * std::abs(phase - 0.5);
    case Waveform::Square: {
        double s = phase < 0.5 ? 1 : -1;
        s += polyBlep(phase, step);
        // The falling edge lies half a cycle later and jumps the other way, hence the shifted
        // phase and the minus.
        s -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
        return s;
    }
    case Waveform::Saw:
        return 2 * phase - 1 - polyBlep(phase, step);
    }
    return 0;
}

size_t sampleCount(float seconds) {
    return seconds > 0 ? size_t(std::lround(seconds * kRate)) : 0;
}

// Appends one pitched note of the sound's waveform and partials.
void renderNote(const SoundDescription& s, float frequency, float length, std::vector<float>& out) {
    const size_t n = sampleCount(length);
    const size_t first = out.size();
    // The silence is added before the early returns, so a note with a frequency of 0 or less still
    // takes up its time.
    out.resize(first + n, 0.0f);
    if (frequency <= 0) return;
    // Divides each level below to keep the sum near full scale: the bell partials total 1.87, so
    // the first enters at 1 / 1.87, about 0.53.
    double total = 0;
    for (const Partial& p : s.partials)
        total += std::abs(p.level);
    if (total <= 0) return;
    for (const Partial& p : s.partials) {
        const double f = double(frequency) * p.ratio;
        if (f <= 0 || f >= kRate / 2) continue; // above what the sample rate can carry
        const double step = f / kRate;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double phase = std::fmod(double(i) * step, 1.0);
            double v = p.level / total * wave(s.waveform, phase, step);
            // decay is a time constant: after that many seconds the partial is down to 1/e, about
            // 37%.
            if (p.decay > 0) v *= std::exp(-t / p.decay);
            out[first + i] += float(v);
        }
    }
    for (size_t i = 0; i < n; ++i)
        out[first + i] *= s.envelope.level(float(double(i) / kRate), length);
}

// A one-pole low-pass at cutoff Hz; the high-pass is what it leaves out.
struct OnePole {
    // a is the share of the distance to the input covered per sample; y carries over between
    // samples, so each filter stage needs its own object.
    double a = 1, y = 0;
    explicit OnePole(double cutoff) : a(1 - std::exp(-2 * std::numbers::pi * cutoff / kRate)) {}
    double operator()(double x) { return y += a * (x - y); }
};

void renderNoise(const SoundDescription& s, std::vector<float>& out) {
    const size_t n = sampleCount(s.length);
    out.resize(n);
    Random random(s.seed);
    double b[7] = {0, 0, 0, 0, 0, 0, 0};
    // Two stages in series cut twice as steeply as one. The fallback cutoffs only fill the
    // constructors: with a cut of 0 the loop skips that filter.
    OnePole low1(s.highCut > 0 ? s.highCut : kRate), low2(s.highCut > 0 ? s.highCut : kRate);
    OnePole belowBand(s.lowCut > 0 ? s.lowCut : 1);
    for (size_t i = 0; i < n; ++i) {
        const double white = random.range(-1.0f, 1.0f);
        double x = white;
        if (s.colour == NoiseColour::Pink) {
            // Paul Kellett's filter: -3 dB per octave from white noise.
            b[0] = 0.99886 * b[0] + white * 0.0555179;
            b[1] = 0.99332 * b[1] + white * 0.0750759;
            b[2] = 0.96900 * b[2] + white * 0.1538520;
            b[3] = 0.86650 * b[3] + white * 0.3104856;
            b[4] = 0.55000 * b[4] + white * 0.5329522;
            b[5] = -0.7616 * b[5] - white * 0.0168980;
            // b[6] still holds the previous sample's share here, so it must be updated after the
            // sum.
            x = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362;
            b[6] = white * 0.115926;
        }
        if (s.highCut > 0) x = low2(low1(x));
        if (s.lowCut > 0) x -= belowBand(x);
        out[i] = float(x) * s.envelope.level(float(double(i) / kRate), s.length);
    }
}

void scaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float v : samples)
        loudest = std::max(loudest, std::abs(v));
    // A silent clip stays as it is; scaling it would divide by zero.
    if (loudest <= 0) return;
    const float k = peak / loudest;
    for (float& v : samples)
        v *= k;
}

} // namespace

float Envelope::level(float t, float length) const {
    auto held = [&](float at) {
        // An attack or decay of 0 never reaches its division, because the comparison before it is
        // already false.
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1 - (1 - sustain) * (at - attack) / decay;
        return sustain;
    };
    // The release is taken from the end of the length, at most half of it. With length 0.2,
    // sustain 0.5, release 0.1 and a short attack and decay, the level holds 0.5 until 0.1, is
    // 0.25 at 0.15 and reaches 0 at 0.2.
    const float fall = std::min(release, length / 2);
    const float gate = length - fall;
    if (t < gate) return held(t);
    if (fall <= 0) return 0;
    // Falls from the level reached at the gate, even in mid-attack, so the release begins without
    // a jump.
    return held(gate) * std::max(0.0f, 1 - (t - gate) / fall);
}

std::vector<Partial> SoundDescription::bellPartials() {
    return {{1.0f, 1.0f, 1.2f}, {2.76f, 0.5f, 0.5f}, {5.40f, 0.25f, 0.25f}, {8.93f, 0.12f, 0.12f}};
}

size_t soundFrames(const SoundDescription& s) {
    switch (s.kind) {
    case SoundDescription::Kind::Melody: {
        size_t n = 0;
        // Rounds note by note, as renderNote does; rounding the summed length could differ by some
        // samples.
        for (const MelodyNote& note : s.notes)
            n += sampleCount(note.length);
        return n;
    }
    case SoundDescription::Kind::Tone:
    case SoundDescription::Kind::Chime:
    case SoundDescription::Kind::Noise:
        return sampleCount(s.length);
    }
    return 0;
}

AudioClip renderSound(const SoundDescription& s) {
    AudioClip clip;
    switch (s.kind) {
    case SoundDescription::Kind::Tone:
    case SoundDescription::Kind::Chime:
        renderNote(s, s.frequency, s.length, clip.samples);
        break;
    case SoundDescription::Kind::Melody:
        for (const MelodyNote& note : s.notes)
            renderNote(s, note.frequency, note.length, clip.samples);
        break;
    case SoundDescription::Kind::Noise:
        renderNoise(s, clip.samples);
        break;
    }
    // Scaled once over the whole clip, so a melody's notes keep their loudness relative to each
    // other.
    scaleToPeak(clip.samples, s.volume);
    return clip;
}

} // namespace lv
