#pragma once
// The back-end a windowed game plays through: OpenAL Soft on the default device, or, when no
// device opens (no sound card, a CI machine), the silent back-end after one log line
// "audio: no output device (<reason>); sound is off".
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace lv {

class Log;

std::unique_ptr<AudioBackend> openAudioOutput(Log& log);

} // namespace lv
