/*
 * Plays one main clip and overlapping one-shots for a scene object through the engine's
 * AudioSystem. voice_ holds the main voice's id, 0 for none, while the ids of one-shots are not
 * kept. Setters for volume, pitch, loop, music and range store the value and then notify the
 * system through changed(). Without an AudioSystem, playing does nothing.
 */
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace lv {

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &Self::clip_)
        .field("volume", &Self::volume_)
        .field("pitch", &Self::pitch_)
        .field("loop", &Self::loop_)
        .field("playOnCreate", &Self::playOnCreate_)
        .field("minDistance", &Self::minDistance_)
        .field("maxDistance", &Self::maxDistance_)
        .field("music", &Self::music_);
}

AudioSystem* AudioSource::system() const {
    return engine().service<AudioSystem>();
}

void AudioSource::changed() {
    // Before creation a setter only stores its value; the system is told from then on.
    if (AudioSystem* audio = created() ? system() : nullptr) audio->sourceChanged(*this);
}

void AudioSource::setClip(AudioClipRef clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // Only the main voice is cut. The new clip stays silent until the next play().
    if (AudioSystem* audio = voice_ ? system() : nullptr) audio->stop(voice_);
    voice_ = 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    changed();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::max(pitch, kLowestPitch);
    changed();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    changed();
}

void AudioSource::setMusic(bool music) {
    music_ = music;
    changed();
}

void AudioSource::setHearingRange(float minDistance, float maxDistance) {
    minDistance_ = std::max(minDistance, 0.0f);
    maxDistance_ = std::max(maxDistance, 0.0f);
    changed();
}

float AudioSource::distanceGain() const {
    if (maxDistance_ <= 0) return 1;
    const AudioSystem* audio = system();
    const SceneObject* listener = audio && audio->listener() ? &audio->listener()->object() : nullptr;
    if (!listener) return 1;
    const float d = glm::distance(object().position(), listener->position());
    if (d <= minDistance_) return 1;
    // A maximum at or below the minimum gives a hard edge at minDistance_, and catching it here
    // keeps the division below from having a zero divisor.
    if (d >= maxDistance_ || maxDistance_ <= minDistance_) return 0;
    // Falls off linearly: with a range of 2 to 10 and a distance of 4, the gain is 1 - 2/8 = 0.75.
    return 1 - (d - minDistance_) / (maxDistance_ - minDistance_);
}

void AudioSource::play() {
    AudioSystem* audio = system();
    if (!audio || !isActiveAndEnabled()) return;
    // Playing again restarts the clip. The old voice stops first, even when the clip turns out to
    // be empty or unavailable.
    if (voice_) audio->stop(voice_);
    voice_ = 0;
    if (clip_.empty()) return;
    if (auto clip = audio->clip(clip_.name)) voice_ = audio->start(*this, std::move(clip), 1, false);
}

void AudioSource::stop() {
    // Passes the source rather than voice_, since a one-shot's id is not known here.
    if (AudioSystem* audio = system()) audio->stopAll(*this);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = voice_ ? system() : nullptr;
    // voice_ can outlast its sound, so the system has to be asked. One-shots do not count as
    // playing.
    return audio && audio->isSounding(voice_);
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    AudioSystem* audio = system();
    if (!audio || !isActiveAndEnabled() || clip.empty()) return;
    if (auto c = audio->clip(clip.name)) audio->start(*this, std::move(c), volumeScale, true);
}

void AudioSource::onCreate() {
    // Content writes the fields directly; hold them to the same limits as the setters.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    pitch_ = std::max(pitch_, kLowestPitch);
    minDistance_ = std::max(minDistance_, 0.0f);
    maxDistance_ = std::max(maxDistance_, 0.0f);
}

void AudioSource::onEnable() {
    // Only the first enabling can start the clip; switching off stops it, and switching on again
    // leaves it silent.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (playOnCreate_ && !isPlaying()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

} // namespace lv
