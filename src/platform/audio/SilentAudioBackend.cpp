/*
 * Writes each start both to a log that later calls leave alone and to a map of sounding voices
 * that the setters update.
 */
#include "platform/audio/SilentAudioBackend.h"

namespace lv {

void SilentAudioBackend::start(VoiceId voice, const VoiceStart& s) {
    Voice v{voice, s.clip ? s.clip->name : std::string(), s.volume, s.pitch, s.loop, s.oneShot};
    started_.push_back(v);
    sounding_[voice] = v;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    // Looks the voice up with find, since operator[] would add an entry for one that has already
    // ended.
    if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.volume = volume;
}

void SilentAudioBackend::setPitch(VoiceId voice, float pitch) {
    if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.pitch = pitch;
}

void SilentAudioBackend::setLoop(VoiceId voice, bool loop) {
    if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.loop = loop;
}

} // namespace lv
