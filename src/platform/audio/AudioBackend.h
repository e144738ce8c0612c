#pragma once
// Where voices become sound. The AudioSystem keeps every voice's time on the engine's real
// clock, so whether a sound is still playing never depends on the device; a back-end only makes
// (or, silently, records) the sound. Voice ids are the system's and never reused.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace lv {

using VoiceId = std::uint64_t;

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1; // the source's volume times the one-shot's scale
    float pitch = 1;  // playback rate
    bool loop = false;
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;

    virtual void start(VoiceId voice, const VoiceStart& start) = 0;
    // Cut off now (stop, the source switched off or destroyed).
    virtual void stop(VoiceId voice) = 0;
    // Played out by the engine's clock; a device may let its last few samples run.
    virtual void finished(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual void setMuted(bool muted) = 0;
    // A clip the game has loaded and may play soon: a device may make its samples ahead of time.
    virtual void prepare(const std::shared_ptr<const AudioClip>& clip) { (void)clip; }
    // Once per frame, after the frame's changes.
    virtual void update() {}
};

} // namespace lv
