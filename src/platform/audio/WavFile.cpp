/*
 * Converts between AudioClip and the bytes of a WAV file. encodeWav writes a 44-byte header and
 * then the samples. decodeWav walks the chunks from byte 12, has readFormat check the format
 * chunk, and returns at the first data chunk, so the format has to come before it. A failure fills
 * in problem and returns null. The small helpers handle numbers byte by byte, lowest first,
 * whatever the machine's own byte order.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lv {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;

uint32_t wavU32(std::string_view b, size_t at) {
    // char may be signed, so each byte goes through uint8_t first; otherwise 0xFF would spread
    // ones over the higher bytes. The caller makes sure that four bytes exist at this offset.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

struct Format {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
};

// Expects the caller to have checked that size bytes from at lie within b; the test for 16 then
// covers the basic fields.
bool readFormat(std::string_view b, size_t at, uint32_t size, Format& f, WavProblem& problem) {
    if (size < 16) {
        problem = {at, "the format chunk is too short"};
        return false;
    }
    uint16_t tag = u16(b, at);
    // An extensible chunk shorter than 40 bytes keeps its tag and is refused below as not PCM.
    if (tag == kExtensible && size >= 40) tag = u16(b, at + 24); // the sub-format's first two bytes
    const uint16_t bits = u16(b, at + 14);
    f.channels = u16(b, at + 2);
    f.sampleRate = wavU32(b, at + 4);
    f.blockAlign = u16(b, at + 12);
    // The first mismatch is the one reported. Passing them all leaves blockAlign at 2 or 4, so
    // decodeWav can divide by it.
    if (tag != kPcm)
        problem = {at, "not PCM (format " + std::to_string(tag) + "); save it as 16-bit PCM"};
    else if (bits != 16)
        problem = {at + 14, std::to_string(bits) + "-bit samples; save it as 16-bit PCM"};
    else if (f.channels != 1 && f.channels != 2)
        problem = {at + 2, std::to_string(f.channels) + " channels; only mono and stereo play"};
    else if (f.sampleRate < 1000 || f.sampleRate > 384000)
        // int(sampleRate) of 4,000,000,000 turned negative; no sound card plays outside these.
        problem = {at + 4,
                   "a sample rate of " + std::to_string(f.sampleRate) + " Hz (expected 1000 to 384000)"};
    else if (f.blockAlign != f.channels * 2)
        problem = {at + 12, "a block size that does not match the channels"};
    else
        return true;
    return false;
}

} // namespace

std::string encodeWav(const AudioClip& clip) {
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field, less the samples: 4 bytes of "WAVE", 24 of format chunk and
    // 8 of data chunk header make 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, kPcm);
    put16(out, uint16_t(clip.channels));
    put32(out, uint32_t(clip.sampleRate));
    put32(out, uint32_t(clip.sampleRate * clip.channels * 2));
    put16(out, uint16_t(clip.channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // -1.0 maps exactly to -32768, but 1.0 gives 32768, one more than 16 bits hold, and is
        // clamped to 32767.
        const long v = std::lround(double(s) * 32768.0);
        put16(out, uint16_t(int16_t(std::clamp<long>(v, -32768, 32767))));
    }
    return out;
}

std::shared_ptr<AudioClip> decodeWav(std::string_view b, WavProblem& problem) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        problem = {0, "not a WAV file (no RIFF/WAVE header)"};
        return nullptr;
    }
    Format format;
    bool haveFormat = false;
    // Needs a whole 8-byte chunk header; a shorter tail ends the walk.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = wavU32(b, at + 4);
        const size_t body = at + 8;
        // Compares with the bytes left instead of adding size to body, which could wrap where
        // size_t has 32 bits. The loop condition keeps body within the file, so the subtraction
        // cannot go below zero.
        if (size > b.size() - body) {
            problem = {at, "the \"" + std::string(id) + "\" chunk runs " +
                               std::to_string(size - (b.size() - body)) + " bytes past the end of the file"};
            return nullptr;
        }
        if (id == "fmt ") {
            if (!readFormat(b, body, size, format, problem)) return nullptr;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                problem = {at, "sample data before the format chunk"};
                return nullptr;
            }
            auto clip = std::make_shared<AudioClip>();
            clip->sampleRate = int(format.sampleRate);
            clip->channels = format.channels;
            // With 10 bytes of stereo, 10 / 4 gives 2 frames, so 4 samples are read and the last 2
            // bytes are dropped.
            const size_t count = size / format.blockAlign * format.channels; // whole frames only
            clip->samples.resize(count);
            for (size_t i = 0; i < count; ++i)
                clip->samples[i] = float(int16_t(u16(b, body + 2 * i))) / 32768.0f;
            return clip;
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    // Data without a format has already returned above, so without a format here neither chunk was
    // found.
    problem = {b.size(), haveFormat ? "no sample data (\"data\" chunk)" : "no format chunk"};
    return nullptr;
}

} // namespace lv
