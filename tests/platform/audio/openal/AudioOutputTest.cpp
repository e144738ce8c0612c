#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/openal/AudioOutput.h"
#include "platform/audio/openal/OpenALAudioBackend.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

// OpenAL Soft reads ALSOFT_DRIVERS once per process, so each test picks its driver before the
// library starts; the fallback test runs in a child process of its own.

TEST(AudioOutputTest, OpensTheNullDriverAndPlaysThroughIt) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    Engine engine;
    std::vector<std::string> lines;
    engine.log().addSink([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
    auto output = openAudioOutput(engine.log());
    // Null if the silent fallback was opened instead. The pointer stays good after output is moved
    // into the AudioSystem, because only the ownership moves.
    auto* openal = dynamic_cast<OpenALAudioBackend*>(output.get());
    ASSERT_TRUE(openal) << (lines.empty() ? "" : lines.back());
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("audio: playing through OpenAL")));

    auto* audio = engine.addService(std::make_unique<AudioSystem>(engine, std::move(output)));
    auto* source = engine.createObject("Speaker")->addComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(4410, 0.1f); // 0.1 s
    audio->start(*source, clip, 1, false);
    audio->start(*source, clip, 0.5f, true);
    // Half the clip's length, so neither voice has run out when they are counted.
    engine.runFrame(0.05);
    EXPECT_EQ(openal->activeSources(), 2u);
    // Ends both voices of the source. The count is taken after another frame.
    source->stop();
    engine.runFrame(0.05);
    EXPECT_EQ(openal->activeSources(), 0u);
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(HasSubstr("OpenAL error"))));
}

// A described clip is made off the frame: its voice waits, then starts; one stopped meanwhile never does.
TEST(AudioOutputTest, AVoiceOfAClipNotMadeYetStartsOnceItIsMade) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    Engine engine;
    auto output = openAudioOutput(engine.log());
    auto* openal = dynamic_cast<OpenALAudioBackend*>(output.get());
    ASSERT_TRUE(openal);
    auto* audio = engine.addService(std::make_unique<AudioSystem>(engine, std::move(output)));
    auto* music = engine.createObject("Music")->addComponent<AudioSource>();
    auto* cut = engine.createObject("Cut")->addComponent<AudioSource>();
    music->setLoop(true);

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto clip = std::make_shared<AudioClip>();
    clip->makeLater(44100, [released] {
        released.wait();
        return std::vector<float>(44100, 0.1f);
    });
    audio->start(*music, clip, 1, false);
    audio->start(*cut, clip, 1, false);
    engine.runFrame(0.05);
    EXPECT_EQ(openal->activeSources(), 0u) << "nothing to play before the samples exist";
    EXPECT_EQ(audio->voiceCount(), 2u) << "the engine's clock runs on regardless";
    cut->stop();

    release.set_value();
    // Its 16-bit copy for OpenAL is made on the same thread, just after the samples.
    for (int i = 0; i < 200 && openal->activeSources() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.runFrame(0.005);
    }
    EXPECT_TRUE(clip->pcmReady());
    EXPECT_EQ(openal->activeSources(), 1u) << "the looping music starts; the stopped voice does not";
}

TEST(AudioOutputDeathTest, WithoutAnyDeviceItSaysSoAndFallsBackToSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: OpenAL not yet started
    // The child process exits with 0 only if the output is the silent one. The pattern is matched
    // against its stderr, which is why the collected log is printed there before the exit.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Log log;
            std::string said;
            log.addSink([&](LogLevel, std::string_view t) { said += std::string(t) + "\n"; });
            auto output = openAudioOutput(log);
            std::fprintf(stderr, "%s", said.c_str());
            std::exit(output->name() == "silent" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "audio: no output device \\(.*ALSOFT_DRIVERS=no-such-driver\\); sound is off");
}

} // namespace
} // namespace lv
