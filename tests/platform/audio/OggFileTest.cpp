#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/OggFile.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

// A quarter second of a 440 Hz tone at half scale, 22050 Hz mono (5512 frames, written as a WAV
// file and encoded by oggenc -q 2). Its pages: the identification header at byte 0, the comment
// and setup headers at byte 58, the audio (the end of the stream) at byte 3424, 382 bytes long.
const std::filesystem::path kTone = std::filesystem::path(LV_AUDIO_TEST_DATA) / "Tone440.ogg";

std::string toneBytes() {
    std::ifstream in(kTone, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Bit by bit, so the reader's table-driven checksum is not checked against itself.
uint32_t oggCrc(const std::string& page) {
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// One well-framed page that ends its stream, holding body (under 255 bytes).
std::string oggPage(const std::string& body) {
    std::string page = "OggS";
    page += char(0);                    // version
    page += char(0x02 | 0x04);          // first and last page of the stream
    page += std::string(8, '\0');       // granule position
    page += std::string("\1\0\0\0", 4); // serial number
    page += std::string(4, '\0');       // page number
    page += std::string(4, '\0');       // checksum, filled in below
    page += char(1);
    page += char(body.size());
    page += body;
    const uint32_t crc = oggCrc(page);
    for (int i = 0; i < 4; ++i)
        page[22 + i] = char((crc >> (8 * i)) & 0xFF);
    return page;
}

TEST(OggFileTest, DecodesTheToneAtItsOwnRateLengthAndPitch) {
    WavProblem problem;
    auto clip = decodeOgg(toneBytes(), problem);
    ASSERT_TRUE(clip) << problem.reason;
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->frames(), 5512u);
    const std::vector<float>& pcm = clip->pcm();
    EXPECT_EQ(pcm.size(), 5512u) << "decoded when first asked, to the length it promised";
    float peak = 0;
    int rises = 0;
    for (size_t i = 1; i < pcm.size(); ++i) {
        peak = std::max(peak, std::abs(pcm[i]));
        if (pcm[i - 1] < 0 && pcm[i] >= 0) ++rises;
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(rises, 110, 2); // 440 Hz for 0.25 s
}

struct BrokenOgg {
    const char* name;
    std::string bytes;
    size_t offset;
    const char* reason;
};

TEST(OggFileTest, AFileItCannotPlaySaysWhereAndWhy) {
    const std::string tone = toneBytes();
    std::string flipped = tone;
    flipped[3600] = char(flipped[3600] ^ 0x10);
    const std::vector<BrokenOgg> cases = {
        {"empty", "", 0, "not an Ogg file"},
        {"a WAV file renamed", "RIFF\x24\0\0\0WAVEfmt ", 0, "not an Ogg file"},
        {"cut inside the last page", tone.substr(0, 3500), 3424,
         "cut short: its last page needs 306 more bytes"},
        {"cut between pages", tone.substr(0, 3424), 3424, "does not end the stream"},
        {"cut inside a page header", tone.substr(0, 3430), 3424, "cut short inside a page header"},
        {"one bit flipped in the audio", flipped, 3424, "checksum does not match"},
        {"junk after the last page", tone + "junk", 3806, "no \"OggS\" where a page should begin"},
        {"an Ogg page holding no Vorbis", oggPage("\x01hello, not vorbis"), 0, "not a Vorbis stream"},
    };
    for (const BrokenOgg& c : cases) {
        SCOPED_TRACE(c.name);
        WavProblem problem;
        EXPECT_FALSE(decodeOgg(c.bytes, problem));
        EXPECT_EQ(problem.offset, c.offset);
        EXPECT_THAT(problem.reason, HasSubstr(c.reason));
    }
}

// A content folder of its own with the clips a test puts in sounds/.
class ClipFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lv-ogg-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        root_ = pattern;
        std::filesystem::create_directories(root_ / "sounds");
        std::ofstream(root_ / "build.json") << R"({"scenes": []})";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void put(const std::string& file, const std::string& bytes) {
        std::ofstream(root_ / "sounds" / file, std::ios::binary) << bytes;
    }
    Content& content() {
        if (!content_) {
            content_ = std::make_unique<Content>(engine_, root_, registry_);
            addAudioAssetKinds(*content_);
        }
        return *content_;
    }
    std::vector<std::string> check() {
        std::vector<std::string> problems;
        for (const ContentProblem& p : checkAudioAssets(content()))
            problems.push_back(p.text());
        return problems;
    }

    std::filesystem::path root_;
    Engine engine_;
    ComponentRegistry registry_;
    std::unique_ptr<Content> content_;
};

// The damaged clip is a content error naming its file and byte, both when it is loaded and when
// the content is checked; the good one beside it plays.
TEST_F(ClipFolder, ADamagedClipIsReportedWithItsFile) {
    put("Tone.ogg", toneBytes());
    put("Broken.ogg", toneBytes().substr(0, 3500));
    EXPECT_THAT(check(),
                ::testing::ElementsAre("sounds/Broken.ogg: byte 3424: the file is cut short: its last "
                                       "page needs 306 more bytes"));

    ContentFileReader broken("sounds/Broken.ogg", &content());
    EXPECT_FALSE(loadAudioClip(*content().assetPath("clip", "Broken"), broken));
    EXPECT_FALSE(broken.ok());
    ContentFileReader good("sounds/Tone.ogg", &content());
    auto tone = loadAudioClip(*content().assetPath("clip", "Tone"), good);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->name, "Tone");
    EXPECT_NEAR(tone->duration(), 0.25, 0.001);
}

// A recording left beside the description it replaced: which one would play depends on the
// folder's order, so the check names both.
TEST_F(ClipFolder, TwoFilesForOneClipAreReported) {
    put("Tone.ogg", toneBytes());
    put("Tone.json", R"({"type": "tone", "pitch": 440, "length": 0.25})");
    put("Other.json", R"({"type": "tone", "pitch": 440, "length": 0.25})");
    EXPECT_THAT(check(),
                ::testing::Contains(
                    "sounds/Tone.ogg: the clip 'Tone' is also sounds/Tone.json; keep one of the two files"));
    EXPECT_THAT(check(), ::testing::Not(::testing::Contains(HasSubstr("Other"))));
}

} // namespace
} // namespace lv
