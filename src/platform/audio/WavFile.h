#pragma once
// 16-bit PCM WAV files, mono or stereo, at any sample rate. Chunks other than "fmt " and "data"
// (LIST, fact, ...) are skipped. Samples map to floats as value / 32768, both ways, so a file
// read and written again keeps its bytes.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace lv {

struct WavProblem {
    size_t offset = 0; // byte of the file where the problem shows
    std::string reason;
};

std::string encodeWav(const AudioClip& clip);
// Null when the bytes are not a WAV file this reader plays; problem says where and why.
std::shared_ptr<AudioClip> decodeWav(std::string_view bytes, WavProblem& problem);

} // namespace lv
