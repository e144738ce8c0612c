#pragma once
// The headless back-end: no sound, but a record of what would sound, for tests and traces.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace lv {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
    };

    std::string name() const override { return "silent"; }
    void start(VoiceId voice, const VoiceStart& start) override;
    void stop(VoiceId voice) override { sounding_.erase(voice); }
    void finished(VoiceId voice) override { sounding_.erase(voice); }
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLoop(VoiceId voice, bool loop) override;
    void setMuted(bool muted) override { muted_ = muted; }

    // Every start in order, as it was when it started.
    const std::vector<Voice>& started() const { return started_; }
    // The voices sounding now, with their current settings.
    const std::map<VoiceId, Voice>& sounding() const { return sounding_; }
    bool muted() const { return muted_; }

private:
    std::vector<Voice> started_;
    std::map<VoiceId, Voice> sounding_;
    bool muted_ = false;
};

} // namespace lv
