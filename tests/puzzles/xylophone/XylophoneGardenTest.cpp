// The floor xylophone in the music garden, played as a player plays it: walking onto keys,
// carrying cubes onto them and listening to what sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "autoplay/Ears.h"
#include "puzzles/xylophone/GardenPlay.h"
#include "puzzles/xylophone/XylophoneManager.h"

namespace lv {
namespace {

// The area's south edge is at z 40; the keys lie with their middles on z 54, from C at x -10.5
// to high C at x 10.5, 3 m apart; a path runs south of them at z 47.5.
constexpr float kKeyRow = 54;
constexpr float kPath = 47.5f;
float keyX(int index) {
    return -10.5f + 3.0f * float(index);
}
const std::string kArea = "XylophoneArea";
const std::string kCubes = kArea + "/Cubes/";

class XylophonePlay : public test::GardenPlay {
public:
    void enterArea() {
        begin();
        placePlayer({0, 0.55f, 41});
    }
    void stepOnto(float x) {
        ASSERT_TRUE(walkTo(x, kPath));
        ASSERT_TRUE(walkTo(x, kKeyRow));
    }
    void stepOff(float x) { ASSERT_TRUE(walkTo(x, kPath)); }
    // Carries the cube onto the key, sets it down and walks back to the path.
    void leaveCubeOn(SceneObject& cube, float x) {
        ASSERT_TRUE(pickUp(cube));
        stepOnto(x);
        tap();
        ASSERT_FALSE(player().holdingItem);
        stepOff(x);
    }
    SceneObject& cube(const std::string& name) { return required(kCubes + name); }
    XylophoneManager& manager() { return component<XylophoneManager>(kArea + "/XylophoneManager"); }
    float volumeOf(const std::string& clip) {
        auto voices = hearing(clip);
        return voices.empty() ? 0.0f : voices.front().volume;
    }
};

TEST(XylophoneGarden, AKeySoundsItsNoteWhileStoodOnAndFadesOutWhenLeft) {
    XylophonePlay play;
    play.enterArea();
    play.stepOnto(keyX(2)); // E
    ASSERT_EQ(play.hearing("XyloE4").size(), 1u) << "stepping on E starts its note";
    EXPECT_TRUE(play.hearing("XyloE4").front().loop);
    EXPECT_LT(play.volumeOf("XyloE4"), 0.5f) << "the note fades in";
    EXPECT_TRUE(play.manager().xyloTriggered_E);
    EXPECT_GT(play.count("is in trigger"), 0);

    play.runFor(2);
    EXPECT_NEAR(play.volumeOf("XyloE4"), 0.72f, 0.001f) << "it settles at the top of its fade";
    EXPECT_TRUE(play.hearing("XyloE4").front().loop) << "and keeps looping while the key is held";

    play.stepOff(keyX(2));
    EXPECT_EQ(play.count("Player only exit"), 1);
    EXPECT_FALSE(play.manager().xyloTriggered_E);
    const float fading = play.volumeOf("XyloE4");
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 0.72f);
    play.runFor(2);
    EXPECT_TRUE(play.hearing("XyloE4").empty()) << "the note has faded away and stopped";
    EXPECT_TRUE(play.problems().empty()) << play.problems().front();
}

TEST(XylophoneGarden, ACubeLeftOnAKeyHoldsItsNoteUntilItIsCarriedOff) {
    XylophonePlay play;
    play.enterArea();
    SceneObject& cube = play.cube("XyloCubeLeft");
    ASSERT_TRUE(play.pickUp(cube));
    play.stepOnto(keyX(4)); // G
    EXPECT_EQ(play.count("cube enter"), 1);
    play.tap();
    ASSERT_FALSE(play.player().holdingItem);
    play.stepOff(keyX(4));
    play.runFor(1);
    EXPECT_EQ(play.count("Player only exit"), 0)
        << "stepping off a key that holds a cube does not release it";
    EXPECT_TRUE(play.manager().xyloTriggered_G);
    EXPECT_NEAR(play.volumeOf("XyloG4"), 0.72f, 0.001f);
    EXPECT_GT(play.count("cube inside1"), 0);

    ASSERT_TRUE(play.pickUp(cube));
    play.stepOff(cube.position().x);
    EXPECT_GE(play.count("Exit with cube"), 1);
    EXPECT_FALSE(play.manager().xyloTriggered_G);
    play.runFor(2);
    EXPECT_TRUE(play.hearing("XyloG4").empty()) << "carried off, the key lets its note fade";
    EXPECT_TRUE(play.problems().empty()) << play.problems().front();
}

struct ChordCase {
    const char* name;
    int cubeKeys[2];
    int standKey;
    bool solves;
};
void PrintTo(const ChordCase& c, std::ostream* os) {
    *os << c.name;
}

class XylophoneChord : public ::testing::TestWithParam<ChordCase> {};

TEST_P(XylophoneChord, HeldWithTwoCubesAndThePlayer) {
    const ChordCase& c = GetParam();
    XylophonePlay play;
    play.enterArea();
    play.leaveCubeOn(play.cube("XyloCubeLeft"), keyX(c.cubeKeys[0]));
    play.leaveCubeOn(play.cube("XyloCubeRight"), keyX(c.cubeKeys[1]));
    play.stepOnto(keyX(c.standKey));
    play.runFor(1.5);
    EXPECT_EQ(play.manager().playOnce, c.solves);
    play.runFor(2);
    SceneObject* reward = play.object(kArea + "/XylophoneManager/DreamCatcher");
    if (!c.solves) {
        EXPECT_EQ(reward, nullptr);
        EXPECT_FALSE(play.manager().isFin);
        return;
    }
    ASSERT_NE(reward, nullptr) << "the dream catcher appears";
    const glm::vec3 point = play.required(kArea + "/XylophoneManager/RewardPoint").position();
    EXPECT_LT(glm::length(reward->position() - point), 0.01f);
    const auto& started = play.ears().started();
    EXPECT_EQ(std::count_if(started.begin(), started.end(),
                            [](const auto& v) { return v.clip == "ShortMelody" && v.oneShot; }),
              1)
        << "the closing sound plays once";
    play.runFor(3);
    EXPECT_EQ(play.object(kArea + "/Xylophone/KeyC"), nullptr) << "the keys have gone";
    EXPECT_EQ(play.object(kCubes + "XyloCubeLeft"), nullptr) << "and so have the cubes that held them";
    EXPECT_NE(play.object(kCubes + "XyloCubeMiddle"), nullptr) << "the unused cube stays";
    EXPECT_TRUE(play.problems().empty()) << play.problems().front();
}

INSTANTIATE_TEST_SUITE_P(Chords, XylophoneChord,
                         ::testing::Values(ChordCase{"CEG_player_on_C", {2, 4}, 0, true},
                                           ChordCase{"DFA_player_on_A", {1, 3}, 5, true},
                                           ChordCase{"highC_EG_player_on_high_C", {2, 4}, 7, true},
                                           ChordCase{"CDE_is_no_chord", {0, 1}, 2, false},
                                           ChordCase{"B_is_in_no_chord_DFB", {1, 3}, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chord must be held without a break: two short stands on its last key, each shorter than
// the chord's time but longer together, wake nothing; one long enough does.
TEST(XylophoneGarden, AChordReleasedTooEarlyStartsItsTimeAgain) {
    XylophonePlay play;
    play.enterArea();
    play.leaveCubeOn(play.cube("XyloCubeLeft"), keyX(2));  // E
    play.leaveCubeOn(play.cube("XyloCubeRight"), keyX(4)); // G
    ASSERT_TRUE(play.walkTo(keyX(0), kPath));
    ASSERT_FALSE(play.manager().xyloTriggered_C);
    const bool& onC = play.manager().xyloTriggered_C;
    for (int stand = 0; stand < 2; ++stand) {
        int frames = 0;
        play.hands.steerToward({0, 0, 1}, 0.5f); // north onto the near end of C
        while (!onC && frames++ < 120)
            play.runFor(1.0 / 60);
        play.hands.release();
        double held = 0;
        play.runFor(0.4);
        held += 0.4;
        play.hands.steerToward({0, 0, -1});
        while (onC && held < 2) {
            play.runFor(1.0 / 60);
            held += 1.0 / 60;
        }
        play.hands.release();
        ASSERT_FALSE(onC) << "stand " << stand << " left the key";
        EXPECT_GT(held, 0.4);
        EXPECT_LT(held, 0.7) << "stand " << stand;
        play.runFor(0.3);
    }
    play.runFor(2);
    EXPECT_FALSE(play.manager().playOnce);
    EXPECT_EQ(play.object(kArea + "/XylophoneManager/DreamCatcher"), nullptr);

    play.stepOnto(keyX(0));
    play.runFor(1);
    EXPECT_TRUE(play.manager().playOnce) << "held long enough, the chord wakes the xylophone";
}

// A bot that knows only what it sees (eight wooden bars in a row) and hears (the note each bar
// sounds when stood on) and the hint that the xylophone wakes to a chord: it listens to every bar,
// finds three that make a major chord and holds them down with two cubes and itself.
TEST(XylophoneGarden, ABotThatListensToTheKeysFindsAChordAndSolvesIt) {
    XylophonePlay play;
    play.enterArea();
    std::vector<SceneObject*> bars;
    for (SceneObject* key : play.required(kArea + "/Xylophone").children())
        if (key->name().rfind("Key", 0) == 0) bars.push_back(key);
    ASSERT_EQ(bars.size(), 8u);

    AudioSystem& audio = *play.engine().service<AudioSystem>();
    std::map<SceneObject*, float> pitch;
    for (SceneObject* bar : bars) {
        const size_t before = play.ears().started().size();
        play.stepOnto(bar->position().x);
        const auto& started = play.ears().started();
        for (size_t i = before; i < started.size(); ++i)
            if (started[i].loop) pitch[bar] = autoplay::pitchOf(*audio.clip(started[i].clip));
        play.stepOff(bar->position().x);
    }
    ASSERT_EQ(pitch.size(), 8u) << "every bar sounds a note";

    auto semitones = [&](SceneObject* a, SceneObject* b) {
        return int(std::lround(12 * std::log2(pitch[b] / pitch[a])));
    };
    SceneObject *root = nullptr, *third = nullptr, *fifth = nullptr;
    for (SceneObject* a : bars)
        for (SceneObject* b : bars)
            for (SceneObject* c : bars)
                if (!root && semitones(a, b) == 4 && semitones(a, c) == 7) {
                    root = a;
                    third = b;
                    fifth = c;
                }
    ASSERT_NE(root, nullptr) << "some three bars make a major chord";

    play.leaveCubeOn(play.cube("XyloCubeLeft"), third->position().x);
    play.leaveCubeOn(play.cube("XyloCubeRight"), fifth->position().x);
    play.stepOnto(root->position().x);
    play.runFor(4);
    EXPECT_NE(play.object(kArea + "/XylophoneManager/DreamCatcher"), nullptr)
        << "the chord solved the puzzle";
}

} // namespace
} // namespace lv

namespace lv {
namespace {

float peakOf(const AudioClip& clip) {
    float peak = 0;
    for (float v : clip.pcm())
        peak = std::max(peak, std::abs(v));
    return peak;
}

// Three keys of a chord at the top of their fade, over the garden's music at its source volume,
// still fit below full scale, even where their loudest samples meet.
TEST(XylophoneGarden, AChordOverTheMusicStaysBelowFullScale) {
    test::GardenPlay play;
    play.begin();
    AudioSystem& audio = *play.engine().service<AudioSystem>();
    const char* notes[] = {"XyloC4", "XyloD4", "XyloE4", "XyloF4", "XyloG4", "XyloA4", "XyloB4", "XyloC5"};
    float loudestNote = 0;
    for (const char* note : notes) {
        auto clip = audio.clip(note);
        ASSERT_TRUE(clip) << note;
        loudestNote = std::max(loudestNote, peakOf(*clip));
    }
    auto music = audio.clip("GardenTheme");
    ASSERT_TRUE(music);
    const float musicPeak = 0.7f * peakOf(*music);
    EXPECT_LT(3 * 0.72f * loudestNote + musicPeak, 1.0f);
}

} // namespace
} // namespace lv
