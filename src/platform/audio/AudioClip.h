#pragma once
// A sound in memory: float samples in -1...1, interleaved when stereo. Clips are shared,
// immutable once loaded, and played by any number of voices at once.
//
// A described (synthesised) clip knows its length at once but makes its samples only when
// something first asks for them (pcm()), from whichever thread asks, exactly once: the engine's
// clock and a headless run need only the length, so a scene starts without waiting for music
// nobody will hear, and a device can have the samples made off the frame.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lv {

struct AudioClip {
    // Every synthesised sound uses it; WAV files keep their own rate.
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    int channels = 1;           // 1 or 2
    std::vector<float> samples; // a recording's, or made already; see pcm()

    size_t frames() const {
        if (later_) return later_->frames;
        return channels > 0 ? samples.size() / size_t(channels) : 0;
    }
    double duration() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0; }

    // Every sample, made first if the clip was described and nobody has asked yet.
    const std::vector<float>& pcm() const {
        if (!later_) return samples;
        std::call_once(later_->once, [&] {
            later_->samples = later_->make();
            // What made them (a description, a compressed file's bytes) is needed no more.
            later_->make = nullptr;
            later_->made.store(true, std::memory_order_release);
        });
        return later_->samples;
    }
    // Whether pcm() would return without making anything.
    bool pcmReady() const { return !later_ || later_->made.load(std::memory_order_acquire); }

    // Makes this a described clip of `frames` frames whose samples `make` returns when first asked.
    void makeLater(size_t frameCount, std::function<std::vector<float>()> make) {
        later_ = std::make_shared<Later>();
        later_->frames = frameCount;
        later_->make = std::move(make);
    }

private:
    struct Later {
        size_t frames = 0;
        std::function<std::vector<float>()> make;
        std::once_flag once;
        std::atomic<bool> made{false};
        std::vector<float> samples;
    };
    std::shared_ptr<Later> later_;
};

} // namespace lv
