/*
 * Turns sound descriptions written as JSON text into samples and measures the result: pitch by
 * counting rising zero crossings, loudness by the highest absolute sample, length by the sample
 * count. Text is parsed into a description, which is then rendered, and the malformed cases stop
 * after the first step and look at the problems collected there. The envelope and the note names
 * are also tested directly, without rendering. The last test leaves the inline text behind and
 * loads the clips of the game's content folder, where samples may not exist until they are asked
 * for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/NotePitch.h"
#include "platform/audio/SoundDescriptionFile.h"
#include "platform/content/Registry.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

// The text must be well-formed JSON, since parse throws on a syntax error before the reader sees
// anything. The reader gets no content to look things up in. Its problems are copied out because
// it ends with this call.
std::optional<SoundDescription> describe(const std::string& json,
                                         std::vector<ContentProblem>* problems = nullptr) {
    ContentFileReader reader("sounds/Test.json", nullptr);
    auto d = readSoundDescription(nlohmann::json::parse(json), reader);
    if (problems) *problems = reader.problems();
    return d;
}

// A description that fails to parse is recorded as a test failure and yields an empty clip, so the
// caller carries on instead of dereferencing an empty optional.
AudioClip render(const std::string& json) {
    auto d = describe(json);
    EXPECT_TRUE(d) << json;
    return d ? renderSound(*d) : AudioClip{};
}

// Goes through pcm() rather than samples, so it also works on a clip whose samples are still to be
// made, and makes them. A clip without samples gives 0.
float peak(const AudioClip& c) {
    float p = 0;
    for (float v : c.pcm())
        p = std::max(p, std::abs(v));
    return p;
}

TEST(SynthesisTest, NoteNamesFollowEqualTemperamentFromA440) {
    // Each semitone is a factor of 2^(1/12) from A4. C4 lies nine below it: 440 * 2^(-9/12) =
    // 261.626. C# and Db are the same key, and a lower-case letter is accepted.
    for (auto [name, hz] : {std::pair{"A4", 440.0f},
                            {"A5", 880.0f},
                            {"C4", 261.626f},
                            {"C#4", 277.183f},
                            {"Db4", 277.183f},
                            {"e6", 1318.51f},
                            {"B0", 30.868f}})
        EXPECT_NEAR(*noteFrequency(name), hz, 0.01f) << name;
    // In turn: a letter past G, no octave, an accidental without an octave, a two-digit octave, a
    // negative one, the octave first, two accidentals, and nothing at all.
    for (const char* bad : {"H4", "C", "C#", "C10", "C-1", "4C", "Cb#4", ""})
        EXPECT_FALSE(noteFrequency(bad)) << bad;
}

TEST(SynthesisTest, EachKindRendersItsLengthAtItsPeakVolumeAndTheSameEveryTime) {
    // All five last 0.25 s, so one frame count fits them: 0.25 * 44100 = 11025. The melody gets
    // there by adding its notes and its rest, 0.1 + 0.05 + 0.1.
    const char* sounds[] = {
        R"({"type": "tone", "pitch": "C5", "length": 0.25, "waveform": "square", "volume": 0.5})",
        R"({"type": "tone", "pitch": 300, "length": 0.25, "waveform": "saw", "volume": 0.5})",
        R"({"type": "chime", "pitch": "E6", "length": 0.25, "volume": 0.5})",
        R"({"type": "noise", "colour": "pink", "band": [200, 2000], "length": 0.25, "volume": 0.5})",
        R"({"type": "melody", "waveform": "triangle", "volume": 0.5, "notes": [{"pitch": "C5", "length": 0.1},
            {"pitch": "rest", "length": 0.05}, {"pitch": "G5", "length": 0.1}]})",
    };
    for (const char* json : sounds) {
        SCOPED_TRACE(json);
        // Two separate renders, compared sample for sample below. The noise gives no seed here and
        // must still repeat exactly.
        const AudioClip a = render(json), b = render(json);
        EXPECT_EQ(a.sampleRate, 44100);
        EXPECT_EQ(a.channels, 1);
        EXPECT_EQ(a.samples.size(), 11025u);
        EXPECT_FLOAT_EQ(peak(a), 0.5f);
        EXPECT_EQ(a.samples, b.samples);
        EXPECT_LT(std::abs(a.samples.back()), 0.01f) << "ends without a click";
    }
}

TEST(SynthesisTest, AToneSoundsAtItsPitch) {
    const AudioClip a = render(R"({"type": "tone", "pitch": "A4", "length": 1, "envelope": {"release": 0}})");
    int rises = 0;
    // A cycle crosses zero upwards once, so one second at 440 Hz gives 440 rises. The tolerance of
    // one covers a crossing that falls on the very start or end of the buffer.
    for (size_t i = 1; i < a.samples.size(); ++i)
        rises += a.samples[i - 1] < 0 && a.samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
}

TEST(SynthesisTest, NoiseDependsOnlyOnItsSeed) {
    // The seed is spliced in as the last key and the brace closed after it, so seed 3 ends the
    // text with "seed": 3}. Each call renders afresh, which makes comparing noise(3) with itself
    // meaningful.
    const auto noise = [](int seed) {
        return render(R"({"type": "noise", "length": 0.05, "seed": )" + std::to_string(seed) + "}").samples;
    };
    EXPECT_EQ(noise(3), noise(3));
    EXPECT_NE(noise(3), noise(4));
}

TEST(SynthesisTest, TheEnvelopeShapesTheSound) {
    // The values are attack, decay, sustain level and release; level takes a time and the sound's
    // length. At 0.05 the attack is half done, 0.5. At 0.15 the decay is halfway from 1 to 0.5,
    // 0.75. The release starts at 1 - 0.2 = 0.8, so 0.9 is halfway down from 0.5, 0.25.
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(e.level(0, 1), 0);
    EXPECT_FLOAT_EQ(e.level(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.level(0.15f, 1), 0.75f);
    EXPECT_FLOAT_EQ(e.level(0.5f, 1), 0.5f);
    EXPECT_NEAR(e.level(0.9f, 1), 0.25f, 1e-6);
    EXPECT_NEAR(e.level(1, 1), 0, 1e-6);
    // The release begins at 0.4 - 0.2 = 0.2, when the 0.4 s attack has only reached 0.5. Halfway
    // through the release, at 0.3, half of that is left: 0.25.
    const Envelope slow{0.4f, 0, 1, 0.2f};
    EXPECT_NEAR(slow.level(0.3f, 0.4f), 0.25f, 1e-6) << "released from where the attack got to";
    // Half of 0.25 s is 0.125 s, so the release starts at 0.125 and the level at 0.1 is still
    // full. Uncut, a release of 0.3 s would already be falling there.
    const Envelope ringing{0.005f, 0, 1, 0.3f};
    EXPECT_FLOAT_EQ(ringing.level(0.1f, 0.25f), 1) << "a release longer than the sound is cut to half of it";
}

// The place is the path inside the JSON, with "/" for the description itself. The reason is only a
// piece of the message.
struct BrokenSound {
    const char* json;
    const char* place;
    const char* reason;
};

TEST(SynthesisTest, AMalformedDescriptionNamesThePlace) {
    // A missing key is reported at the object that lacks it, a bad value or an unknown key at the
    // key itself. Only the first problem is compared, so a new row should have its intended defect
    // reported first.
    const std::vector<BrokenSound> cases = {
        {R"({"pitch": "C5", "length": 1})", "/", "missing \"type\""},
        {R"({"type": "drum", "length": 1})", "/type", "'drum' is not one of"},
        {R"({"type": "tone", "length": 1})", "/", "missing \"pitch\""},
        {R"({"type": "tone", "pitch": 0, "length": 1})", "/pitch", "between 0 and 22050"},
        {R"({"type": "tone", "pitch": "C5", "length": 0})", "/length", "expected a value from"},
        {R"({"type": "tone", "pitch": "C5", "length": 1, "waveform": "sqare"})", "/waveform", "'sqare'"},
        {R"({"type": "tone", "pitch": "C5", "length": 1, "envelope": {"sustain": 2}})", "/envelope/sustain",
         "from 0"},
        {R"({"type": "chime", "pitch": "C5", "length": 1, "harmonics": [{"level": 1}]})", "/harmonics/0",
         "missing \"ratio\""},
        {R"({"type": "noise", "length": 1, "band": [2000, 200]})", "/band", "low < high"},
        {R"({"type": "noise", "length": 1, "pitch": "C5"})", "/pitch", "unknown key"},
        {R"({"type": "melody", "notes": [{"pitch": "C5", "length": 0.1}, {"pitch": "X", "length": 0.1}]})",
         "/notes/1/pitch", "or \"rest\""},
        {R"({"type": "melody", "notes": []})", "/notes", "at least one note"},
    };
    for (const BrokenSound& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(describe(c.json, &problems));
        // Must stop the test, because the checks after it read problems[0].
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].file, "sounds/Test.json");
        EXPECT_EQ(problems[0].jsonPath, c.place);
        EXPECT_THAT(problems[0].reason, HasSubstr(c.reason));
    }
}

TEST(SynthesisTest, ALengthKnownAheadMatchesWhatIsMade) {
    struct Case {
        const char* name;
        const char* json;
    };
    // Lengths that don't fall on a whole frame matter most: 0.123 s is 5424.3 frames, and the
    // melody's rest is 1468.53. Counting and rendering have to round alike, for each note as well
    // as for the total.
    const Case cases[] = {
        {"tone", R"({"type": "tone", "pitch": "A4", "length": 0.3})"},
        {"chime", R"({"type": "chime", "pitch": "C5", "length": 0.7})"},
        {"noise", R"({"type": "noise", "length": 0.123})"},
        {"melody_with_rest", R"({"type": "melody", "notes": [{"pitch": "C4", "length": 0.1},
            {"pitch": "rest", "length": 0.0333}, {"pitch": "E4", "length": 0.2671}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = describe(c.json);
        ASSERT_TRUE(d);
        EXPECT_EQ(soundFrames(*d), renderSound(*d).samples.size());
    }
}

TEST(SynthesisTest, TheGamesOwnSoundsPassTheContentCheckAndAreHeard) {
    Engine engine;
    ComponentRegistry registry;
    Content content(engine, LV_CONTENT_DIR, registry);
    // The clip kind has to be known to the content before the check and the listing below ask for
    // clips.
    addAudioAssetKinds(content);
    std::vector<std::string> problems;
    for (const ContentProblem& p : checkAudioAssets(content))
        problems.push_back(p.text());
    EXPECT_THAT(problems, ::testing::IsEmpty());
    const std::vector<std::string> names = content.assetNames("clip");
    // Keeps the loop from passing without having looked at anything, should the listing come back
    // empty.
    EXPECT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ContentFileReader reader(name, &content);
        auto clip = loadAudioClip(*content.assetPath("clip", name), reader);
        ASSERT_TRUE(clip);
        // The length is known before any sample is made, and it is the length that is made.
        const size_t frames = clip->frames();
        // Only a .wav clip is expected to hold its samples right after loading. This must be
        // looked at before peak() below, which asks for the samples and so makes them.
        const bool recorded = content.assetPath("clip", name)->extension() == ".wav";
        EXPECT_EQ(clip->pcmReady(), recorded) << "a described or compressed clip waits until it is wanted";
        EXPECT_GT(clip->duration(), 0.01);
        EXPECT_GT(peak(*clip), 0.1f);
        EXPECT_TRUE(clip->pcmReady());
        // A frame holds one sample for each channel, so a stereo clip has twice as many samples as
        // frames.
        EXPECT_EQ(clip->pcm().size(), frames * size_t(clip->channels));
        EXPECT_EQ(clip->frames(), frames);
    }
}

} // namespace
} // namespace lv
