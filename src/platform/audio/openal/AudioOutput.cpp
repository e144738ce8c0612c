/*
 * Tries OpenAL first and falls back to the silent back-end, so the caller gets a back-end either
 * way and the log tells which one and why.
 */
#include "platform/audio/openal/AudioOutput.h"

#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/openal/OpenALAudioBackend.h"
#include "platform/core/Log.h"

namespace lv {

std::unique_ptr<AudioBackend> openAudioOutput(Log& log) {
    std::string error;
    if (auto device = OpenALAudioBackend::open(log, error)) {
        log.info("audio: playing through " + device->name());
        return device;
    }
    log.warning("audio: no output device (" + error + "); sound is off");
    return std::make_unique<SilentAudioBackend>();
}

} // namespace lv
