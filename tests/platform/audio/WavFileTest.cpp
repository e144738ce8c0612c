/*
 * Checks the WAV reader against files assembled in memory byte by byte, and against the writer by
 * a round trip. Small helpers build the little-endian numbers, the format chunk and the outer RIFF
 * wrapper, and the tests join these with chunks of their own. Damaged files must give no clip, a
 * reason and the byte offset of the trouble.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/WavFile.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

// Lowest byte first, as WAV stores its numbers: 44100 is 0xAC44 and becomes 44 AC 00 00.
std::string le32(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
std::string le16(uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}
// A canonical header, written out field by field so the reader is not checked against the writer.
std::string fmtChunk(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    return "fmt " + le32(16) + le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
           le16(uint16_t(channels * bits / 8)) + le16(bits);
}
// The size counts "WAVE" and the chunks, but not the eight bytes of "RIFF" and the size itself.
std::string riff(const std::string& chunks) {
    return "RIFF" + le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WavFileTest, WritingAndReadingKeepsEverySample) {
    for (int channels : {1, 2}) {
        AudioClip clip;
        clip.sampleRate = 22050;
        clip.channels = channels;
        // Steps through the 16-bit range. Dividing by 32768, a power of two, is exact in a float,
        // so the samples can be compared for equality afterwards.
        for (int i = -32768; i < 32768; i += 97)
            clip.samples.push_back(float(i) / 32768.0f);
        // A stereo clip needs whole frames, so an odd sample is dropped.
        if (clip.samples.size() % 2) clip.samples.pop_back();
        WavProblem problem;
        auto back = decodeWav(encodeWav(clip), problem);
        ASSERT_TRUE(back) << problem.reason;
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->sampleRate, 22050);
        EXPECT_EQ(back->samples, clip.samples);
    }
}

TEST(WavFileTest, ReadsPastOtherChunksAndTheirPadding) {
    // Two stereo frames of signed samples: 0x4000 is 16384 / 32768 = 0.5, 0x8000 is -1, and 0xFFFF
    // is -1 / 32768.
    const std::string samples = le16(0x4000) + le16(0x8000) + le16(0x0001) + le16(0xFFFF);
    // The LIST body has an odd length, so a padding byte follows that its size of 3 leaves out. A
    // reader that forgot it would look for the next chunk one byte early.
    const std::string bytes = riff("LIST" + le32(3) + "abc" + std::string(1, '\0') +
                                   fmtChunk(1, 2, 48000, 16) + "data" + le32(8) + samples);
    WavProblem problem;
    auto clip = decodeWav(bytes, problem);
    ASSERT_TRUE(clip) << problem.reason;
    EXPECT_EQ(clip->sampleRate, 48000);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_THAT(clip->samples, ::testing::ElementsAre(0.5f, -1.0f, 1.0f / 32768, -1.0f / 32768));
    EXPECT_DOUBLE_EQ(clip->duration(), 2.0 / 48000);
}

struct BrokenWav {
    std::string bytes;
    size_t offset;
    const char* reason;
};

TEST(WavFileTest, AFileItCannotPlaySaysWhereAndWhy) {
    const std::string pcm = fmtChunk(1, 1, 44100, 16);
    // The RIFF header takes bytes 0 to 11 and the format chunk 12 to 35, so whatever follows
    // starts at 36. Inside the format chunk the format is at 20, the channels at 22 and the bits
    // at 34. The overlong data chunk claims 100 bytes and has 10, hence 90.
    const std::vector<BrokenWav> cases = {
        {"RIFX" + le32(4) + "WAVE", 0, "not a WAV file"},
        {"", 0, "not a WAV file"},
        {riff(fmtChunk(1, 1, 44100, 8) + "data" + le32(0)), 34, "8-bit samples"},
        {riff(fmtChunk(3, 1, 44100, 32) + "data" + le32(0)), 20, "not PCM"},
        {riff(fmtChunk(1, 6, 44100, 16) + "data" + le32(0)), 22, "6 channels"},
        {riff(pcm + "data" + le32(100) + std::string(10, '\0')), 36, "runs 90 bytes past the end"},
        {riff("data" + le32(2) + le16(0) + pcm), 12, "sample data before the format chunk"},
        {riff(pcm), 36, "no sample data"},
    };
    for (const BrokenWav& c : cases) {
        SCOPED_TRACE(c.reason);
        WavProblem problem;
        EXPECT_FALSE(decodeWav(c.bytes, problem));
        EXPECT_THAT(problem.reason, HasSubstr(c.reason));
        EXPECT_EQ(problem.offset, c.offset);
    }
}

} // namespace
} // namespace lv
