#pragma once
// Plays sounds on its object: its own clip (play, stop, loop, playing flag) and one-shots that
// overlap whatever plays without changing the clip. Time, pause and mute: see AudioSystem.h.
//
// - volume is kept within 0...1 (the setter clamps; so does creation, for content values);
//   one-shots play at volume x their scale and follow later volume and pitch changes.
// - pitch is the playback rate (1 normal, 2 an octave up and twice as fast), at least 0.01.
// - playOnCreate starts the clip the first time the source is switched on, unless another
//   component's onCreate already started it.
// - isPlaying() is about the source's own clip only; it turns false once a clip that does not
//   loop has played out, and stays true while a looping one plays.
// - minDistance / maxDistance give the source a hearing range around its object: within
//   minDistance of the listener (AudioListener.h) it plays at its volume, beyond maxDistance it is
//   silent, and in between it fades linearly. maxDistance 0 (the default) is heard the same
//   everywhere, as music and the interface are.
// - music marks the source as music (the area's and the title's themes); every other source is an
//   effect. The two groups follow their own volume of the mix (AudioSystem.h).
// - stop(), switching the source or its object off and destroying it end every sound of the
//   source, one-shots included. Giving it another clip stops the clip that played.
#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AudioSystem;

class AudioSource : public Component {
    LV_COMPONENT(AudioSource)
    static constexpr float kLowestPitch = 0.01f;

    const AudioClipRef& clip() const { return clip_; }
    void setClip(AudioClipRef clip);
    // Clamped here too: another component's onCreate may play this source before its own ran.
    float volume() const { return std::clamp(volume_, 0.0f, 1.0f); }
    void setVolume(float volume);
    float pitch() const { return std::max(pitch_, kLowestPitch); }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnCreate() const { return playOnCreate_; }
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void setHearingRange(float minDistance, float maxDistance);
    // How much of its volume reaches the listener from where it is (1 without a range).
    float distanceGain() const;
    void setPlayOnCreate(bool on) { playOnCreate_ = on; }
    bool music() const { return music_; }
    void setMusic(bool music);

    // From the start, also when it was playing.
    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioSystem* system() const;
    void changed();

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnCreate_ = true;
    bool music_ = false;
    float minDistance_ = 1;
    float maxDistance_ = 0;
    bool enabledBefore_ = false;
    VoiceId voice_ = 0;
};

} // namespace lv
