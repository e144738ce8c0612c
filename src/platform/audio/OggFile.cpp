#include "platform/audio/OggFile.h"

#include <array>
#include <cstdint>
#include <string>

#define STB_VORBIS_HEADER_ONLY // the implementation is in the stb library
#include <stb_vorbis.h>

namespace lv {

namespace {

constexpr size_t kPageHeader = 27; // up to the segment table
constexpr uint8_t kEndOfStream = 0x04;

// The page checksum is CRC-32 (polynomial 04C11DB7, most significant bit first). Every page of
// every piece of music is checked as it loads, so it goes eight bytes at a time: table k holds
// the checksum of a byte followed by k zero bytes.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

CrcTables makeCrcTables() {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        t[0][i] = r;
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (uint32_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
    return t;
}

uint32_t crcUpdate(uint32_t crc, const uint8_t* p, size_t n) {
    static const CrcTables t = makeCrcTables();
    for (; n >= 8; p += 8, n -= 8) {
        const uint32_t a = crc ^ (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
        crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xFF] ^ t[5][(a >> 8) & 0xFF] ^ t[4][a & 0xFF] ^ t[3][p[4]] ^
              t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; ++p, --n)
        crc = (crc << 8) ^ t[0][((crc >> 24) ^ *p) & 0xFF];
    return crc;
}

// The checksum over the whole page with its own checksum field (bytes 22-25) read as zero.
uint32_t pageCrc(std::string_view page) {
    const auto* p = reinterpret_cast<const uint8_t*>(page.data());
    const uint8_t zero[4] = {0, 0, 0, 0};
    uint32_t crc = crcUpdate(0, p, 22);
    crc = crcUpdate(crc, zero, 4);
    return crcUpdate(crc, p + 26, page.size() - 26);
}

uint32_t u32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

bool checkPages(std::string_view b, WavProblem& problem) {
    if (b.size() < 4 || b.substr(0, 4) != "OggS") {
        problem = {0, "not an Ogg file (no \"OggS\" page at the start)"};
        return false;
    }
    uint8_t lastFlags = 0;
    for (size_t at = 0; at < b.size();) {
        if (b.substr(at, 4) != "OggS") {
            problem = {at, "a damaged page (no \"OggS\" where a page should begin)"};
            return false;
        }
        const size_t segments = b.size() - at >= kPageHeader ? uint8_t(b[at + 26]) : 0;
        if (b.size() - at < kPageHeader + segments) {
            problem = {at, "the file is cut short inside a page header"};
            return false;
        }
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s)
            body += uint8_t(b[at + kPageHeader + s]);
        const size_t length = kPageHeader + segments + body;
        if (b.size() - at < length) {
            problem = {at, "the file is cut short: its last page needs " +
                               std::to_string(length - (b.size() - at)) + " more bytes"};
            return false;
        }
        if (pageCrc(b.substr(at, length)) != u32(b, at + 22)) {
            problem = {at, "a damaged page (its checksum does not match)"};
            return false;
        }
        lastFlags = uint8_t(b[at + 5]);
        at += length;
    }
    if (!(lastFlags & kEndOfStream)) {
        problem = {b.size(), "the file is cut short (its last page does not end the stream)"};
        return false;
    }
    return true;
}

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

std::vector<float> decodeSamples(const std::string& bytes, int channels, size_t frames) {
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &error, nullptr));
    std::vector<float> samples;
    if (!vorbis) return samples;
    samples.reserve(frames * size_t(channels));
    std::array<float, 8192> chunk;
    for (;;) {
        const int got =
            stb_vorbis_get_samples_float_interleaved(vorbis.get(), channels, chunk.data(), int(chunk.size()));
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * channels);
    }
    // The length promised ahead is what the engine's clock plays: hold to it exactly.
    samples.resize(frames * size_t(channels), 0.0f);
    return samples;
}

} // namespace

std::shared_ptr<AudioClip> decodeOgg(std::string_view b, WavProblem& problem) {
    if (!checkPages(b, problem)) return nullptr;
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(b.data()), int(b.size()), &error, nullptr));
    if (!vorbis) {
        problem = {0, "not a Vorbis stream this reader plays (decoder error " + std::to_string(error) + ")"};
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2) {
        problem = {0, std::to_string(info.channels) + " channels; only mono and stereo play"};
        return nullptr;
    }
    const auto frames = size_t(stb_vorbis_stream_length_in_samples(vorbis.get()));
    if (frames == 0) {
        problem = {0, "a Vorbis stream without any sound"};
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = int(info.sample_rate);
    clip->channels = info.channels;
    // A minute of music takes far longer to decode than a scene may take to start: like a
    // described sound, it is decoded when first played (off the frame in the window).
    clip->makeLater(frames, [bytes = std::string(b), channels = info.channels, frames] {
        return decodeSamples(bytes, channels, frames);
    });
    return clip;
}

} // namespace lv
