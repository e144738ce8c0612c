#pragma once
// Ogg Vorbis files, mono or stereo, at any sample rate: the compressed recordings the music is
// kept in. Every page is checked (its framing, its checksum, the end-of-stream mark on the last)
// before decoding, so a file that was cut short or damaged in transit is refused with the byte
// where it breaks rather than played as noise or silence.
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

namespace lv {

// Null when the bytes are not an Ogg Vorbis stream this reader plays; problem says where and why.
std::shared_ptr<AudioClip> decodeOgg(std::string_view bytes, WavProblem& problem);

} // namespace lv
