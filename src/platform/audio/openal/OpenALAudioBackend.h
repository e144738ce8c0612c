#pragma once
// Sound through OpenAL Soft on the default output device. Each voice gets an OpenAL source
// from a pool (the pool grows to kMaxSources, after which the oldest one-shot gives its source
// up); each clip is uploaded once as a 16-bit buffer and shared by the voices that play it.
// Sources are 2D: every sound plays at the listener, at its voice's volume and pitch.
// A described clip is made on the clip maker's thread; a voice of a clip not made yet waits and
// starts once it is, as far into the clip as it would have got (a one-shot already over is let go).
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipMaker.h"
#include "platform/audio/openal/Pcm16Copies.h"

namespace lv {

class Log;

class OpenALAudioBackend : public AudioBackend {
public:
    static constexpr size_t kMaxSources = 64;

    // Opens the default device; null when none can be opened, with the reason in error.
    static std::unique_ptr<OpenALAudioBackend> open(Log& log, std::string& error);
    ~OpenALAudioBackend() override;

    std::string name() const override;
    void start(VoiceId voice, const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void finished(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLoop(VoiceId voice, bool loop) override;
    void setMuted(bool muted) override;
    void prepare(const std::shared_ptr<const AudioClip>& clip) override;
    void update() override;

    // Voices holding an OpenAL source now (finished ones until their sound has run out).
    size_t activeSources() const { return playing_.size(); }

private:
    struct Device;
    struct Playing {
        unsigned source = 0;
        bool oneShot = false;
        bool finishing = false; // the engine's clock says done; give the source back once it stops
        std::shared_ptr<const AudioClip> clip;
    };
    struct Waiting {
        VoiceStart start;
        std::chrono::steady_clock::time_point since;
    };
    OpenALAudioBackend(Log& log, std::unique_ptr<Device> device);
    void play(VoiceId voice, const VoiceStart& start, float offsetSeconds);
    void startWaiting();
    // Samples and their 16-bit copy are made off the frame; a voice waits until both are.
    void makeOffFrame(const std::shared_ptr<const AudioClip>& clip);
    bool ready(const std::shared_ptr<const AudioClip>& clip);
    void upload(const std::shared_ptr<const AudioClip>& clip, const std::vector<int16_t>& pcm);
    unsigned buffer(const std::shared_ptr<const AudioClip>& clip);
    bool takeSource(unsigned& source);
    void release(std::map<VoiceId, Playing>::iterator it);
    void check(const char* what);

    Log& log_;
    std::unique_ptr<Device> device_;
    std::map<VoiceId, Playing> playing_;
    std::map<VoiceId, Waiting> waiting_;
    std::vector<unsigned> freeSources_;
    size_t sourceCount_ = 0;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, unsigned>> buffers_;
    bool reportedError_ = false;
    Pcm16Copies copies_;
    ClipMaker maker_; // last: its thread stops before the rest goes
};

} // namespace lv
