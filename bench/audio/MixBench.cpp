// The loudest moment of the music garden: all eight xylophone keys and the three melody cubes
// sounding together. OpenAL Soft mixes them as the game's back-end feeds it (16-bit buffers, one
// source a voice, the voices' volumes as gains); a loopback device renders the mix into memory,
// so the CPU time of mixing 20 ms of sound is measured without a sound card. The peak counter
// says whether the mix stays within full scale: without the limiter the eleven voices sum past
// it; with it (as the game's back-end opens the device) they do not clip.
#include <benchmark/benchmark.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipFile.h"
#include "platform/content/ContentFileReader.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = kRate / 50; // 20 ms

// The volumes the puzzles play them at: a held key's loop peaks at 0.72, a cube's note at 1.
struct Voice {
    const char* clip;
    float gain;
};
const Voice kVoices[] = {{"XyloC4", 0.72f},  {"XyloD4", 0.72f},  {"XyloE4", 0.72f}, {"XyloF4", 0.72f},
                         {"XyloG4", 0.72f},  {"XyloA4", 0.72f},  {"XyloB4", 0.72f}, {"XyloC5", 0.72f},
                         {"MelodyNoteC", 1}, {"MelodyNoteD", 1}, {"MelodyNoteE", 1}};

std::shared_ptr<const lv::AudioClip> load(const std::string& name) {
    const std::string file = std::string(LV_CONTENT_DIR) + "/sounds/" + name + ".json";
    lv::ContentFileReader reader("sounds/" + name + ".json", nullptr);
    return lv::loadAudioClip(file, reader);
}

class LoopbackMix {
public:
    explicit LoopbackMix(bool limiter) {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render_ =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !render_) return;
        device_ = open(nullptr);
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kRate,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     limiter ? ALC_TRUE : ALC_FALSE,
                                     0};
        if (device_) context_ = alcCreateContext(device_, attributes);
        if (!context_) return;
        alcMakeContextCurrent(context_);
        for (const Voice& v : kVoices) {
            auto clip = load(v.clip);
            if (!clip) return;
            // As the back-end uploads a clip: 16-bit, at its own rate.
            std::vector<int16_t> pcm;
            for (float s : clip->pcm())
                pcm.push_back(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
            ALuint buffer = 0, source = 0;
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                         ALsizei(pcm.size() * sizeof(int16_t)), clip->sampleRate);
            alGenSources(1, &source);
            alSourcei(source, AL_BUFFER, ALint(buffer));
            alSourcei(source, AL_LOOPING, AL_TRUE);
            alSourcef(source, AL_GAIN, v.gain);
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE); // 2D, as the game's sources are
            alSourcePlay(source);
            buffers_.push_back(buffer);
            sources_.push_back(source);
        }
        ready_ = alGetError() == AL_NO_ERROR;
    }
    ~LoopbackMix() {
        if (!sources_.empty()) alDeleteSources(ALsizei(sources_.size()), sources_.data());
        if (!buffers_.empty()) alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }
    bool ready() const { return ready_; }
    // One block of the mix, interleaved stereo; returns its loudest sample.
    float renderBlock(std::vector<float>& out) {
        out.resize(size_t(kBlock) * 2);
        render_(device_, out.data(), kBlock);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::abs(s));
        return peak;
    }

private:
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<ALuint> buffers_, sources_;
    bool ready_ = false;
};

// Argument: the device's output limiter off (0) or on (1), as the game's back-end asks for it.
void BM_MixElevenVoices(benchmark::State& state) {
    LoopbackMix mix(state.range(0) != 0);
    if (!mix.ready()) {
        state.SkipWithError("no OpenAL loopback device (ALC_SOFT_loopback)");
        return;
    }
    std::vector<float> block;
    float peak = 0;
    for (auto _ : state)
        peak = std::max(peak, mix.renderBlock(block));
    state.counters["voices"] = double(std::size(kVoices));
    state.counters["peak"] = peak;
    state.SetLabel("per 20 ms of stereo sound at 44100 Hz");
}
BENCHMARK(BM_MixElevenVoices)
    ->ArgName("limiter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
