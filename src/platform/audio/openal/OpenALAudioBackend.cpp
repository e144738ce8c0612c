#include "platform/audio/openal/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h> // OpenAL Soft's extensions; the browser's OpenAL has none
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/core/Log.h"

namespace lv {

// Closes in the reverse order of opening: the context is made not current, then destroyed, and the
// device goes last. Either pointer may still be null, so open can return early at any step and
// leave the cleanup to this destructor.
struct OpenALAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::open(Log& log, std::string& error) {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        // OpenAL Soft reads this variable to choose its drivers, so a setting that rules out the
        // working one shows up in the message.
        const char* drivers = std::getenv("ALSOFT_DRIVERS");
        error = "OpenAL could not open the default device";
        if (drivers) error += std::string(" with ALSOFT_DRIVERS=") + drivers;
        return nullptr;
    }
    // Eleven voices of the music garden can sum past full scale: the device's limiter keeps such a
    // moment from clipping (OpenAL Soft turns it on for 16-bit output anyway; ask for it always).
#ifdef ALC_OUTPUT_LIMITER_SOFT
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
    const ALCint* attributes = nullptr;
#endif
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        error = "OpenAL opened the device but could not start playing on it";
        return nullptr;
    }
    // The constructor is private, which keeps std::make_unique from calling it.
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(log, std::move(device)));
}

OpenALAudioBackend::OpenALAudioBackend(Log& log, std::unique_ptr<Device> device)
    : log_(log), device_(std::move(device)),
      maker_([this](const std::shared_ptr<const AudioClip>& clip) { copies_.make(clip); }) {}

// device_ is destroyed after this body, so the context is still there for these calls. Sources are
// emptied and deleted before the buffers, because OpenAL refuses to delete a buffer that a source
// still holds.
OpenALAudioBackend::~OpenALAudioBackend() {
    for (auto& [voice, p] : playing_) {
        alSourceStop(p.source);
        freeSources_.push_back(p.source);
    }
    playing_.clear();
    for (unsigned s : freeSources_) {
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
    }
    for (auto& [clip, entry] : buffers_)
        alDeleteBuffers(1, &entry.second);
}

std::string OpenALAudioBackend::name() const {
    const ALCchar* device = alcGetString(device_->device, ALC_DEVICE_SPECIFIER);
    return std::string("OpenAL (") + (device ? device : "default device") + ")";
}

void OpenALAudioBackend::check(const char* what) {
    // Reading the error also clears it, so it is read even when nothing more will be logged; a
    // leftover could make takeSource believe that alGenSources failed.
    const ALenum e = alGetError();
    if (e == AL_NO_ERROR || reportedError_) return;
    reportedError_ = true;
    log_.warning(std::string("audio: OpenAL error ") + std::to_string(e) + " in " + what +
                 " (reported once; later errors are not)");
}

void OpenALAudioBackend::makeOffFrame(const std::shared_ptr<const AudioClip>& clip) {
    if (clip->pcmReady()) return; // a recording, or made before: converted where first played
    copies_.expect(clip);
    maker_.request(clip);
}

bool OpenALAudioBackend::ready(const std::shared_ptr<const AudioClip>& clip) {
    return clip->pcmReady() && !copies_.onItsWay(clip);
}

void OpenALAudioBackend::upload(const std::shared_ptr<const AudioClip>& clip,
                                const std::vector<int16_t>& pcm) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        if (!it->second.first.expired()) return;
        alDeleteBuffers(1, &it->second.second); // a new clip at a freed clip's address
        buffers_.erase(it);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(int16_t)), clip->sampleRate);
    check("uploading a clip");
    buffers_[clip.get()] = {clip, id};
}

unsigned OpenALAudioBackend::buffer(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it == buffers_.end() || it->second.first.expired()) {
        upload(clip, toPcm16(clip->pcm()));
        it = buffers_.find(clip.get());
    }
    return it->second.second;
}

// Tries a free source, then a new one, then one taken from a playing voice.
bool OpenALAudioBackend::takeSource(unsigned& source) {
    if (!freeSources_.empty()) {
        source = freeSources_.back();
        freeSources_.pop_back();
        return true;
    }
    if (sourceCount_ < kMaxSources) {
        ALuint id = 0;
        alGenSources(1, &id);
        // The device may allow fewer than kMaxSources; a failure here falls through to taking a
        // busy source.
        if (alGetError() == AL_NO_ERROR) {
            ++sourceCount_;
            source = id;
            return true;
        }
    }
    // Every source is busy: the oldest one-shot (voice ids only grow) makes room.
    for (auto it = playing_.begin(); it != playing_.end(); ++it)
        if (it->second.oneShot || it->second.finishing) {
            // release puts the source at the back of freeSources_, so the next lines pick up the
            // very one just stopped.
            alSourceStop(it->second.source);
            release(it);
            source = freeSources_.back();
            freeSources_.pop_back();
            return true;
        }
    // The voices left are neither one-shots nor finishing, and they are not cut off for a new
    // sound; play drops the new one.
    return false;
}

void OpenALAudioBackend::prepare(const std::shared_ptr<const AudioClip>& clip) {
    makeOffFrame(clip);
}

void OpenALAudioBackend::start(VoiceId voice, const VoiceStart& s) {
    if (!s.clip || s.clip->frames() == 0) return;
    if (!ready(s.clip)) {
        makeOffFrame(s.clip);
        waiting_[voice] = Waiting{s, std::chrono::steady_clock::now()};
        return;
    }
    play(voice, s, 0);
}

void OpenALAudioBackend::startWaiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (!ready(it->second.start.clip)) {
            ++it;
            continue;
        }
        const VoiceStart s = it->second.start;
        const double waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - it->second.since).count();
        const double length = s.clip->duration();
        double offset = waited * double(s.pitch);
        if (s.loop && length > 0) offset = std::fmod(offset, length);
        const VoiceId voice = it->first;
        it = waiting_.erase(it);
        if (offset < length) play(voice, s, float(offset));
    }
}

void OpenALAudioBackend::play(VoiceId voice, const VoiceStart& s, float offsetSeconds) {
    unsigned source = 0;
    if (!takeSource(source)) {
        log_.warning("audio: every OpenAL source is busy; a sound was dropped");
        return;
    }
    // Sources are reused, so buffer, gain, pitch and looping are set anew each time; otherwise the
    // previous voice's values would carry over.
    alSourcei(source, AL_BUFFER, ALint(buffer(s.clip)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_GAIN, s.volume);
    alSourcef(source, AL_PITCH, s.pitch);
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // Has to follow the buffer, since the offset is a position within it.
    if (offsetSeconds > 0) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(source);
    check("starting a sound");
    // Holding the clip here keeps its weak pointer in buffers_ from expiring, so update does not
    // delete a buffer that is still playing.
    playing_[voice] = Playing{source, s.oneShot, false, s.clip};
}

// The source must have stopped first, as OpenAL does not let a playing source change its buffer.
// The iterator is invalid afterwards.
void OpenALAudioBackend::release(std::map<VoiceId, Playing>::iterator it) {
    alSourcei(it->second.source, AL_BUFFER, 0);
    freeSources_.push_back(it->second.source);
    playing_.erase(it);
}

void OpenALAudioBackend::stop(VoiceId voice) {
    waiting_.erase(voice);
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    alSourceStop(it->second.source);
    release(it);
}

void OpenALAudioBackend::finished(VoiceId voice) {
    waiting_.erase(voice); // over by the engine's clock before its samples were made
    auto it = playing_.find(voice);
    // The device may still be playing the tail, so the source is not stopped here.
    if (it != playing_.end()) it->second.finishing = true;
}

void OpenALAudioBackend::setVolume(VoiceId voice, float volume) {
    // A waiting voice has no source yet, so the change goes into its stored start and applies when
    // play runs.
    if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.start.volume = volume;
    if (auto it = playing_.find(voice); it != playing_.end()) alSourcef(it->second.source, AL_GAIN, volume);
}

void OpenALAudioBackend::setPitch(VoiceId voice, float pitch) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.start.pitch = pitch;
    if (auto it = playing_.find(voice); it != playing_.end()) alSourcef(it->second.source, AL_PITCH, pitch);
}

void OpenALAudioBackend::setLoop(VoiceId voice, bool loop) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.start.loop = loop;
    if (auto it = playing_.find(voice); it != playing_.end())
        alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::setMuted(bool muted) {
    // Works on the listener, so voices keep running and their own volumes are untouched.
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

void OpenALAudioBackend::update() {
    for (const Pcm16Copies::Made& made : copies_.takeMade())
        upload(made.clip, made.pcm);
    startWaiting();
    for (auto it = playing_.begin(); it != playing_.end();) {
        ALint state = AL_STOPPED;
        if (it->second.finishing) alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        auto next = std::next(it);
        if (it->second.finishing && state != AL_PLAYING) release(it);
        it = next;
    }
    // Buffers of clips nobody holds any more (the content that loaded them went away).
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.first.expired()) {
            alDeleteBuffers(1, &it->second.second);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    check("a frame of sound");
}

} // namespace lv
