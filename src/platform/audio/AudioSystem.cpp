/*
 * Keeps the list of sounding voices and the clock that decides when each is over; the back-end is
 * told what to start, change and stop. Sources open a voice with start and refer to it by its id,
 * and beginFrame then moves it on until it has played out. The code that changes a volume records
 * the last value sent in the voice's heard. A voice points to its source without owning it, so the
 * source's voices must be stopped before it is destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"

namespace lv {

namespace {
// Frame deltas summed in floating point land a hair either side of a clip's length.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      clips_("clip", "sound clip", loadAudioClip) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::setMuted(bool muted) {
    muted_ = muted;
    backend_->setMuted(muted);
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view name) {
    std::shared_ptr<const AudioClip> c = clips_.get(engine_, name);
    // Asks for the samples ahead of the first play; until they are ready, each further lookup asks
    // again.
    if (c && !c->pcmReady()) backend_->prepare(c);
    return c;
}

bool AudioSystem::loops(const Voice& v) const {
    // A one-shot plays out once even on a looping source, otherwise it would never end.
    return !v.oneShot && v.owner->loop();
}

void AudioSystem::tell(SoundEvent::Kind kind, const Voice& v) const {
    if (listeners_.empty()) return;
    const SoundEvent event{kind,     v.owner,  v.clip.get(), v.owner->volume() * v.volumeScale,
                           loops(v), v.oneShot};
    for (const SoundListener& l : listeners_)
        l(event);
}

float AudioSystem::loudness(std::string_view clip) const {
    float loudest = 0;
    for (const Voice& v : voices_)
        if (v.clip && v.clip->name == clip) loudest = std::max(loudest, v.heard);
    return loudest;
}

// Four factors multiply: source volume 0.5, scale 1, distance gain 0.5 and group volume 0.8 are
// heard at 0.2.
float AudioSystem::heardVolume(const Voice& v) const {
    const float group = v.owner->music() ? musicVolume_ : effectsVolume_;
    return v.owner->volume() * v.volumeScale * v.owner->distanceGain() * group;
}

void AudioSystem::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    remix();
}

void AudioSystem::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    remix();
}

void AudioSystem::remix() {
    for (Voice& v : voices_) {
        const float heard = heardVolume(v);
        // Voices of the other group come out unchanged here, so the back-end is not called for
        // them.
        if (heard == v.heard) continue;
        v.heard = heard;
        backend_->setVolume(v.id, heard);
    }
}

VoiceId AudioSystem::start(AudioSource& owner, std::shared_ptr<const AudioClip> clip, float volumeScale,
                           bool oneShot) {
    Voice v;
    // Ids count up from 1, so 0 never names a voice and an ended voice's id does not come back.
    v.id = nextVoice_++;
    v.owner = &owner;
    v.clip = std::move(clip);
    v.volumeScale = std::max(0.0f, volumeScale);
    v.oneShot = oneShot;
    // Needs the owner and the scale set above.
    v.heard = heardVolume(v);
    backend_->start(v.id, {v.clip, v.heard, owner.pitch(), loops(v), oneShot});
    voices_.push_back(std::move(v));
    tell(SoundEvent::Kind::Started, voices_.back());
    return voices_.back().id;
}

void AudioSystem::stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    backend_->stop(voice);
    tell(SoundEvent::Kind::Stopped, *it);
    voices_.erase(it);
}

void AudioSystem::stopAll(const AudioSource& owner) {
    // The test also stops and reports the voice, which works because erase_if tests each voice
    // exactly once.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner != &owner) return false;
        backend_->stop(v.id);
        tell(SoundEvent::Kind::Stopped, v);
        return true;
    });
}

bool AudioSystem::isSounding(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void AudioSystem::sourceChanged(const AudioSource& owner) {
    for (Voice& v : voices_) {
        if (v.owner != &owner) continue;
        v.heard = heardVolume(v);
        backend_->setVolume(v.id, v.heard);
        backend_->setPitch(v.id, owner.pitch());
        backend_->setLoop(v.id, loops(v));
    }
}

void AudioSystem::beginFrame() {
    // Sources with a hearing range follow the listener as it and they move.
    for (Voice& v : voices_) {
        if (v.owner->maxDistance() <= 0) continue;
        const float heard = heardVolume(v);
        // The comparison is with the last value sent, so a slow drift adds up until it is passed
        // on.
        if (std::abs(heard - v.heard) < 1e-4f) continue;
        v.heard = heard;
        backend_->setVolume(v.id, heard);
    }
    const double dt = engine_.time().realDelta;
    std::erase_if(voices_, [&](Voice& v) {
        const double length = v.clip->duration();
        v.position += dt * v.owner->pitch();
        if (loops(v)) {
            // Wraps into the clip: 2.1 s into a 2 s clip becomes 0.1 s. A zero length is left out
            // because fmod by 0 gives NaN.
            if (length > 0) v.position = std::fmod(v.position, length);
            return false;
        }
        if (v.position + kTimeEpsilon < length) return false;
        backend_->finished(v.id);
        tell(SoundEvent::Kind::Ended, v);
        return true;
    });
}

} // namespace lv
