#pragma once
// The mixer: every sounding voice, its time, and the back-end that makes it heard.
//
// Time: voices advance by the real frame time times their pitch at the start of each frame
// (beginFrame), so a sound started during a frame begins at that moment, and a clip of length L
// played at pitch p stops playing once L / p seconds of real time have passed. The time scale
// does not touch sound: with the game paused (time scale 0) music and effects play on.
// Muting (the window lost focus) silences the output while voices keep their time.
//
// The mix: every source is music (its `music` flag) or an effect, and each group has a volume
// of its own (0...1, the player's settings) that every voice of the group is heard at, on top of
// its source's volume. A change reaches the voices already sounding at once.
//
// Clips are loaded by name from the Content service and kept for it (see ContentAssetCache.h);
// a missing or malformed clip is reported once and then plays nothing.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/ContentAssetCache.h"
#include "platform/core/Engine.h"

namespace lv {

class AudioListener;
class AudioSource;

// A voice began or ended, for whoever wants to hear the game without a device (the trace).
// Ended: a clip that does not loop played out. Stopped: cut off (stop, a new clip, the source
// switched off or destroyed, its scene unloaded).
struct SoundEvent {
    enum class Kind { Started, Stopped, Ended };
    Kind kind = Kind::Started;
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    float volume = 1; // the source's volume times the one-shot's scale, when it started
    bool loop = false;
    bool oneShot = false;
};

class AudioSystem : public EngineService {
public:
    // Without a back-end the system is silent (SilentAudioBackend).
    explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Kept within 0...1; a change is heard at once on every voice of the group.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    std::shared_ptr<const AudioClip> clip(std::string_view name);

    // Where sources with a hearing range are heard from (AudioListener sets it).
    void setListener(AudioListener* listener) { listener_ = listener; }
    AudioListener* listener() const { return listener_.get(); }

    // --- Voices of sources (AudioSource calls these).
    VoiceId start(AudioSource& owner, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
    void stop(VoiceId voice);
    void stopAll(const AudioSource& owner);
    bool isSounding(VoiceId voice) const;
    // The source's volume, pitch or loop changed: its voices follow.
    void sourceChanged(const AudioSource& owner);
    size_t voiceCount() const { return voices_.size(); }
    // How loud the clip is heard now: the loudest of its voices as last given to the back-end
    // (distance and fades included), 0 when none sounds.
    float loudness(std::string_view clip) const;

    // Called for every voice that starts, stops or ends, in the order it happens. A listener
    // only looks: it must not start or stop sounds.
    using SoundListener = std::function<void(const SoundEvent&)>;
    void addListener(SoundListener listener) { listeners_.push_back(std::move(listener)); }

    void beginFrame() override;
    void endFrame() override { backend_->update(); }

private:
    struct Voice {
        VoiceId id = 0;
        const AudioSource* owner = nullptr;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        bool oneShot = false;
        double position = 0; // seconds into the clip
        float heard = 0;     // the volume last given to the back-end
    };
    bool loops(const Voice& v) const;
    void tell(SoundEvent::Kind kind, const Voice& v) const;
    float heardVolume(const Voice& v) const;
    void remix();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    ContentAssetCache<AudioClip> clips_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    Handle<AudioListener> listener_;
    bool muted_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::vector<SoundListener> listeners_;
};

} // namespace lv
