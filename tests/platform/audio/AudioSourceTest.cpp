/*
 * Drives audio sources against a back-end that makes no sound but records what it was asked to
 * play, so volume, looping and the end of a clip can be checked as values. Each test writes its
 * sounds and scenes first, because the content lists its folders once, when source() or
 * startContent() is first called. started() keeps the history of voices and sounding() those still
 * alive. Time is moved by frames() in steps of 1/8 s, which a double holds exactly, so a clip ends
 * on a predictable frame.
 */
#include "AudioFixture.h"
#include "platform/audio/WavFile.h"

namespace lv::test {
namespace {

using ::testing::HasSubstr;

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroAndOne) {
    tone("Beep", 1);
    AudioSource* s = source("Beep");
    s->play();
    // The first pair names the type that the bare braces after it take. Going from 0 back up to
    // 0.3 also shows that a voice turned down to nothing is still there.
    for (auto [set, kept] :
         {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}}) {
        s->setVolume(set);
        EXPECT_EQ(s->volume(), kept) << "set " << set;
        // No frame runs inside the loop, so the one-second clip cannot end and begin() has a voice
        // to point at.
        EXPECT_EQ(silent->sounding().begin()->second.volume, kept) << "the playing voice follows";
    }
}

// Starts its object's source from its own onCreate, which runs before the source's.
struct Narrator : Component {
    // The source must accept this early call and must not start a second time when its own turn
    // comes.
    void onCreate() override { getComponent<AudioSource>()->play(); }
};

TEST_F(AudioSourceTest, ContentValuesAreClampedAndAPlayOnCreateSourceStartsOnceWithTheScene) {
    // Registered before the scene is loaded, since the scene names this type.
    registry.add<Narrator>("Narrator");
    tone("Hum", 1);
    // The order of this list gives the scene indices: Room is 0 and Broken is 1.
    write("build.json", R"({"scenes": [{"file": "scenes/Room.json"}, {"file": "scenes/Broken.json"}]})");
    write("scenes/Room.json",
          R"({"name": "Room", "objects": [{"name": "Radio", "components": [{"type": "Narrator"},
        {"type": "AudioSource", "clip": "Hum", "volume": 1.5, "pitch": 0.5, "loop": true}]}]})");
    write("scenes/Broken.json", R"({"name": "Broken", "objects": [{"name": "Radio", "components": [
        {"type": "AudioSource", "clip": "Hun"}]}]})");
    startContent();
    ASSERT_TRUE(engine.loadSceneNow(0));
    AudioSource* s = engine.find("Radio")->getComponent<AudioSource>();
    EXPECT_EQ(s->volume(), 1.0f);
    EXPECT_TRUE(s->isPlaying());
    // Both the Narrator and the source itself ask for a start, yet only one is recorded.
    ASSERT_EQ(silent->started().size(), 1u);
    EXPECT_EQ(silent->started()[0].clip, "Hum");
    EXPECT_EQ(silent->started()[0].volume, 1.0f);
    EXPECT_EQ(silent->started()[0].pitch, 0.5f);
    EXPECT_TRUE(silent->started()[0].loop);

    // The misspelt clip name stops the scene from loading; the error gives the file and the path
    // of the value inside it.
    EXPECT_FALSE(engine.loadSceneNow(1));
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(),
                HasSubstr("scenes/Broken.json: /objects/0/components/0/clip: no sound clip named 'Hun'"));
}

TEST_F(AudioSourceTest, OneShotsOverlapWhatPlaysWithoutChangingTheClip) {
    tone("Music", 2);
    tone("Step", 0.25);
    AudioSource* s = source("Music");
    s->setVolume(0.5f);
    s->play();
    // The scale multiplies the source's volume: 0.5 * 0.5 = 0.25. The later call has no scale and
    // sounds at the full 0.5.
    s->playOneShot({"Step"}, 0.5f);
    frames(1, 0.125);
    s->playOneShot({"Step"});
    EXPECT_EQ(s->clip().name, "Music");
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(silent->sounding().size(), 3u);
    std::vector<std::pair<std::string, float>> oneShots;
    for (const auto& [id, v] : silent->sounding())
        if (v.oneShot) oneShots.emplace_back(v.clip, v.volume);
    // Compared in order, so the earlier step has to come first in sounding().
    EXPECT_THAT(oneShots, ::testing::ElementsAre(std::pair{std::string("Step"), 0.25f},
                                                 std::pair{std::string("Step"), 0.5f}));
    frames(1, 0.125); // the first step has played out, the second has not
    EXPECT_EQ(silent->sounding().size(), 2u);
    EXPECT_TRUE(s->isPlaying());
}

struct EndCase {
    const char* what;
    float pitch;
    double timeScale;
    int framesPlaying; // frames of 1/8 s during which a 0.5 s clip still plays
};

// Half a second is four frames, so the clip plays after three and is over after the fourth. Double
// pitch halves that to two frames. A time scale of 0 changes nothing: sounds run on real time, not
// game time.
TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsPlayingWhenItHasPlayedOut) {
    tone("Ping", 0.5);
    for (const EndCase& c : {EndCase{"normal", 1, 1, 3}, EndCase{"at double pitch", 2, 1, 1},
                             EndCase{"while the game is paused", 1, 0, 3}}) {
        SCOPED_TRACE(c.what);
        engine.setTimeScale(c.timeScale);
        AudioSource* s = source("Ping");
        s->setPitch(c.pitch);
        s->play();
        frames(c.framesPlaying, 0.125);
        EXPECT_TRUE(s->isPlaying());
        frames(1, 0.125);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(silent->sounding().empty());
    }
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnUntilItsLoopIsTurnedOff) {
    tone("Ping", 0.5);
    AudioSource* s = source("Ping");
    s->setLoop(true);
    s->play();
    // 21 * 0.125 = 2.625 s, so the sixth pass has 0.375 s left, which is three more frames.
    frames(21, 0.125); // five passes and a quarter
    EXPECT_TRUE(s->isPlaying());
    // Must reach the voice already sounding, not just the next play().
    s->setLoop(false);
    EXPECT_FALSE(silent->sounding().begin()->second.loop);
    frames(2, 0.125); // the pass that plays runs to its end
    EXPECT_TRUE(s->isPlaying());
    frames(1, 0.125);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopAndSwitchingOffEndEverySoundOfTheSource) {
    tone("Music", 2);
    tone("Step", 1);
    AudioSource* stopped = source("Music");
    AudioSource* switchedOff = source("Music");
    for (AudioSource* s : {stopped, switchedOff}) {
        s->play();
        s->playOneShot({"Step"});
    }
    // Each source has its clip and a one-shot sounding, four voices in all. The list below is
    // empty only if both ways of ending them take the one-shots too.
    stopped->stop();
    switchedOff->object().setActive(false);
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_FALSE(switchedOff->isPlaying());
    EXPECT_TRUE(silent->sounding().empty());
    stopped->play();
    EXPECT_TRUE(stopped->isPlaying());
    stopped->setClip({"Step"});
    EXPECT_FALSE(stopped->isPlaying()) << "another clip stops the one that played";
}

TEST_F(AudioSourceTest, MutingSilencesTheOutputWhileSoundsKeepTheirTime) {
    tone("Ping", 0.5);
    AudioSource* s = source("Ping");
    s->play();
    audio->setMuted(true);
    EXPECT_TRUE(silent->muted());
    // Four frames cover the whole clip. If muting paused the voices, it would still be playing
    // here.
    frames(4, 0.125);
    EXPECT_FALSE(s->isPlaying());
    audio->setMuted(false);
    EXPECT_FALSE(silent->muted());
}

TEST_F(AudioSourceTest, AMissingOrBrokenClipIsReportedOnceAndPlaysNothing) {
    write("sounds/Broken.json", R"({"type": "tone", "pitch": "H4", "length": 1})");
    AudioSource* s = source("Broken");
    // Six requests for two bad clips must leave just two errors: one file that cannot be
    // understood and one name with no file.
    for (int i = 0; i < 3; ++i) {
        s->play();
        s->playOneShot({"Gone"});
    }
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(silent->started().empty());
    EXPECT_THAT(errors,
                ::testing::ElementsAre(HasSubstr("sounds/Broken.json: /pitch: 'H4' is not a note name"),
                                       HasSubstr("no sound clip 'Gone'")));
}

TEST_F(AudioSourceTest, AWavFileInTheContentPlaysForItsLength) {
    AudioClip recording;
    recording.sampleRate = 8000;
    recording.channels = 2;
    // Samples of both channels are interleaved: 4000 / 2 channels / 8000 Hz = 0.25 s. A length
    // that ignored the channels would come to 0.5 s and still be playing after the second frame.
    recording.samples.assign(2 * 2000, 0.25f); // a quarter of a second
    write("sounds/Knock.wav", encodeWav(recording));
    AudioSource* s = source("Knock");
    s->play();
    frames(1, 0.125);
    EXPECT_TRUE(s->isPlaying());
    frames(1, 0.125);
    EXPECT_FALSE(s->isPlaying());
}

} // namespace
} // namespace lv::test
