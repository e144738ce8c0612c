// The manager's two draws and its order tables, driven through its request and state fields in
// the real room (scene 4).
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "support/GameRun.h"
#include "puzzles/simon_says/SS_Tiles.h"
#include "puzzles/simon_says/SimonSaysManager.h"

using namespace lv;
using namespace lv::test;
using Type = SimonSaysManager::ssLevelType;

namespace {

// The manager pointer is read from the static Instance only after the scene has started and run
// for a tenth of a second. It refers into this run's scene, so use it only while the run lives.
struct ManagerRun : GameRun {
    SimonSaysManager* manager = nullptr;
    ManagerRun() {
        start(4);
        runFor(0.1);
        manager = SimonSaysManager::Instance.get();
    }
    // Returns the place in the showing order that the manager gave tile i: 0 for the tile shown
    // first, 4 for the last.
    int tileNumber(int i) {
        return int(component<SS_Tiles>("SimonSaysArea/Tiles/Tile" + std::to_string(i)).tileNumber);
    }
};

struct WaveCase {
    const char* name;
    Type type;
    // Zero-based position of the answer in tileOrder. With 1 and the order {1, 4, 0, 2, 3} the
    // answer is Tile4, shown second.
    int randomInt;
    std::array<int, 5> tileOrder; // simonTiles entries, shown first to last
    const char* finalEffect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// WaveCase.
void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << c.name;
}

class Waves : public ::testing::TestWithParam<WaveCase> {};

} // namespace

TEST_P(Waves, TilesAreNumberedInShowingOrderAndTheStandRepeatsTheAnswersEffect) {
    const WaveCase& c = GetParam();
    ManagerRun run;
    // Type values 1 to 3 belong to level 1, 4 to 6 to level 2 and higher ones to level 3.
    run.manager->level = int(c.type) <= 3 ? 1 : int(c.type) <= 6 ? 2 : 3;
    // Both draws are bypassed: startPuzzle is never set, and the answer is in place before ssType
    // sets the wave going. randomInt is static and outlives a run, so each case sets its own.
    SimonSaysManager::randomInt = c.randomInt;
    run.manager->ssType = c.type;
    // The stand repeats its effect 7 seconds into a wave, so this looks just after it appears.
    run.runFor(7.2);
    EXPECT_EQ(run.manager->correctOne, c.randomInt);
    for (int position = 0; position < 5; ++position)
        EXPECT_EQ(run.tileNumber(c.tileOrder[size_t(position)]), position) << "position " << position;
    SceneObject& stand = run.required("SimonSaysArea/Stand/FinalPoint");
    // Asserted rather than expected, because child(0) is read next.
    ASSERT_EQ(stand.childCount(), 1u);
    EXPECT_EQ(stand.child(0)->name(), c.finalEffect);
}

// The room lists its tiles Tile0..Tile4 and, on every level, the effects fountain, ring,
// bounce, spin, sway.
INSTANTIATE_TEST_SUITE_P(
    Table, Waves,
    ::testing::Values(WaveCase{"Level1Type1Second", Type::LV1_Type1, 1, {1, 4, 0, 2, 3}, "SS_EffectBounce"},
                      WaveCase{"Level1Type1Third", Type::LV1_Type1, 2, {1, 4, 0, 2, 3}, "SS_EffectRing"},
                      WaveCase{"Level1Type2Second", Type::LV1_Type2, 1, {4, 0, 1, 3, 2}, "SS_EffectSpin"},
                      WaveCase{"Level1Type3Second", Type::LV1_Type3, 1, {2, 3, 0, 4, 1}, "SS_EffectFountain"},
                      WaveCase{"Level2Type1Third", Type::LV2_Type1, 2, {2, 3, 0, 4, 1}, "SS_EffectRing"},
                      WaveCase{"Level2Type2Third", Type::LV2_Type2, 2, {2, 3, 0, 4, 1}, "SS_EffectBounce"},
                      WaveCase{"Level3Type3Third", Type::LV3_Type3, 2, {2, 3, 0, 4, 1}, "SS_EffectSway"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimonSaysDraws, EachLevelDrawsItsThreeTypesAndTheSecondOrThirdAsAnswerEvenly) {
    ManagerRun run;
    constexpr int kDraws = 1500;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        run.manager->level = level;
        std::map<int, int> types, answers;
        for (int i = 0; i < kDraws; ++i) {
            run.manager->startPuzzle = true;
            // One frame is enough for the manager to take the request, make both draws and clear
            // startPuzzle.
            run.runFor(GameRun::kDt);
            ++types[int(run.manager->ssType)];
            ++answers[SimonSaysManager::randomInt];
            EXPECT_FALSE(run.manager->startPuzzle);
            run.manager->ssType = Type::Default; // the wave itself is not wanted here
        }
        ASSERT_EQ(types.size(), 3u);
        // The map is sorted, so its first key is the lowest type drawn: 1, 4 or 7 for levels 1 to
        // 3.
        EXPECT_EQ(types.begin()->first, 3 * level - 2);
        // Each type is due 500 times with a standard deviation of about 18, so a fair draw very
        // rarely strays by 90. The answers, due 750 times each, get a similar margin of 100.
        for (auto [type, n] : types)
            EXPECT_NEAR(n, kDraws / 3, 90) << "type " << type;
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_NEAR(answers[1], kDraws / 2, 100);
        EXPECT_NEAR(answers[2], kDraws / 2, 100);
    }
    EXPECT_EQ(run.count("wave over"), 0);
}

TEST(SimonSaysDraws, ASolvedRoomDrawsNoMoreWaves) {
    ManagerRun run;
    run.manager->level = 4;
    run.manager->startPuzzle = true;
    // Longer than a whole wave, so one started by mistake would have ended and logged "wave over"
    // by now.
    run.runFor(8.0);
    EXPECT_EQ(run.manager->ssType, Type::Default);
    EXPECT_FALSE(run.manager->duringWave);
    EXPECT_EQ(run.count("wave over"), 0);
}
