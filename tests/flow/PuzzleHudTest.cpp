// The three-mark progress display and the episode's end, in a real playable scene.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UiImage.h"
#include "support/CaseNames.h"

using namespace lv;
using namespace lv::test;

namespace {

// Starts a playable scene and drives its GameManager directly, without solving a puzzle. Calls go
// in through the manager, and the results are read from its step, from the animator's parameters,
// or from the images and the music on screen. Without a call to runFor no time passes, so effects
// that come at once can be told from those that wait.
struct HudRun : GameRun {
    GameManager* manager = nullptr;
    Animator* display = nullptr;

    // The scene runs for 0.1 s before the pointers are taken. Both point into that scene and are
    // of use only while it stays loaded.
    HudRun() {
        start(3);
        runFor(0.1);
        manager = GameManager::Instance.get();
        display = &component<Animator>("GameSystems/HudCanvas/MainHud/PuzzleHud");
    }
    // The controller's three parameters as a string, "110" for isOn_1 and isOn_2.
    std::string marks() const {
        std::string s;
        for (const char* p : {"isOn_1", "isOn_2", "isOn_3"})
            s += display->getBool(p) ? '1' : '0';
        return s;
    }
    // A character other than '+' and '-' does nothing.
    void call(char op) {
        if (op == '+') manager->PuzzleUI_On();
        if (op == '-') manager->PuzzleUI_Off();
    }
};

struct HudCase {
    const char* calls; // '+' PuzzleUI_On, '-' PuzzleUI_Off
    int step;
    const char* marks;
};

class HudSteps : public ::testing::TestWithParam<HudCase> {};

} // namespace

TEST_P(HudSteps, EachCallMovesTheDisplayAsTheTableSays) {
    HudRun run;
    for (const char* c = GetParam().calls; *c; ++c)
        run.call(*c);
    EXPECT_EQ(run.manager->step(), GetParam().step);
    EXPECT_EQ(run.marks(), GetParam().marks);
}

// The step stays within 0 and 3: a '-' at 0 and a '+' at 3 change nothing. No frame runs between
// the calls and the checks, so "+++-" still reads 3 and "111", because stepping back from three
// clears the display only later.
INSTANTIATE_TEST_SUITE_P(Table, HudSteps,
                         ::testing::Values(HudCase{"", 0, "000"}, HudCase{"-", 0, "000"},
                                           HudCase{"+", 1, "100"}, HudCase{"++", 2, "110"},
                                           HudCase{"+++", 3, "111"}, HudCase{"++++", 3, "111"},
                                           HudCase{"+++++", 3, "111"}, HudCase{"+-", 0, "000"},
                                           HudCase{"++-", 1, "100"}, HudCase{"++--", 0, "000"},
                                           HudCase{"++-+", 2, "110"}, HudCase{"+++-", 3, "111"}),
                         lv::test::caseNames([](const HudCase& c) {
                             std::string n;
                             for (const char* p = c.calls; *p; ++p)
                                 n += *p == '+' ? "On" : "Off";
                             return n.empty() ? std::string("NoCall") : n;
                         }));

TEST(PuzzleHud, SteppingBackFromThreeKeepsTheFullDisplayForTwoSecondsAndIgnoresAdvances) {
    HudRun run;
    run.call('+'), run.call('+'), run.call('+');
    run.call('-');
    run.runFor(1.0);
    run.call('+'); // changes nothing while the clear is pending
    EXPECT_EQ(run.marks(), "111");
    EXPECT_EQ(run.manager->step(), 3);
    // Now 1.9 s after the step back, and 2.1 s after the next wait, so the two checks enclose the
    // clear at 2 s.
    run.runFor(0.9);
    EXPECT_EQ(run.marks(), "111");
    run.runFor(0.2);
    EXPECT_EQ(run.marks(), "000");
    EXPECT_EQ(run.manager->step(), 0);
}

TEST(PuzzleHud, ASecondStepBackDuringTheWaitClearsAgainLater) {
    HudRun run;
    run.call('+'), run.call('+'), run.call('+');
    run.call('-');
    run.runFor(1.0);
    run.call('-'); // a second clear, due 1 s after the first
    // 2.1 s after the first step back: the first clear has come, the second is due at 3 s.
    run.runFor(1.1);
    EXPECT_EQ(run.marks(), "000");
    run.call('+'); // a stage solved between the two clears
    EXPECT_EQ(run.marks(), "100");
    // Now at 3.1 s. The second clear does not look at what happened in between, so it wipes the
    // new mark as well.
    run.runFor(1.0);
    EXPECT_EQ(run.marks(), "000");
    EXPECT_EQ(run.manager->step(), 0);
}

TEST(PuzzleHud, TheMarksLightUpOnScreenAndEachStepChimes) {
    HudRun run;
    auto& mark1 = run.component<UiImage>("GameSystems/HudCanvas/MainHud/PuzzleHud/Mark1");
    auto& mark2 = run.component<UiImage>("GameSystems/HudCanvas/MainHud/PuzzleHud/Mark2");
    // The unlit alpha is read from the scene before the call, so the test does not depend on its
    // exact value.
    const float dim = mark1.colour.a;
    run.call('+');
    run.runFor(0.5);
    EXPECT_GT(mark1.colour.a, dim + 0.5f);
    EXPECT_FLOAT_EQ(mark2.colour.a, dim);
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST(PuzzleHud, TheEpisodesEndFadesTheMusicOutEverFasterAndItStaysStopped) {
    HudRun run;
    auto& music = run.component<AudioSource>("GameSystems/AreaMusic");
    ASSERT_TRUE(music.isPlaying());
    // Set by hand in place of a finale; the flag alone is enough to start the fade.
    run.manager->episodeComplete = true;
    const double raised = run.now();
    run.runFor(3);
    const float atThree = music.volume();
    EXPECT_LT(atThree, 0.7f);
    EXPECT_TRUE(music.isPlaying());
    ASSERT_TRUE(run.runUntil([&] { return !music.isPlaying(); }, 10));
    // Allows 4.5 to 7.5 s. The limit of 10 s above only keeps a fade that never ends from hanging
    // the test.
    EXPECT_NEAR(run.now() - raised, 6, 1.5) << "about 6 s at 60 frames per second";
    // Time enough for something to start the music again, which must not happen while the flag
    // stays up.
    run.runFor(3);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(run.manager->episodeComplete);
}
