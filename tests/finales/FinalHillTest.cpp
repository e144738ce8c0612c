// The starlit hill played through with the real scene: the nightmares dispelled by the purple
// star, the keystones filled, the yellow star set down at the goal, and the ending reached.
#include "finales/FinalHillRun.h"

namespace lv::test {
namespace {

TEST(FinalHill, APlayerDispelsBothNightmaresFillsEveryKeystoneAndEndsTheGame) {
    FinalHillRun run;
    ASSERT_TRUE(run.problems.empty()) << run.problems.front();
    EXPECT_EQ(run.hudStep(), 0);

    ASSERT_TRUE(run.pickUp("IT_PurpleStar"));
    ASSERT_TRUE(run.setDownAt(kBeforeFirstNightmare));
    run.frames(2);
    EXPECT_FALSE(run.wallStands("StartHill/FirstNightmare")) << "the first nightmare gives way";
    EXPECT_GT(run.playerAt().z, 15.5f);

    ASSERT_TRUE(run.pickUp("IT_BlueCube"));
    EXPECT_GT(run.playerAt().z, 20) << "the cube lies beyond the first nightmare";
    ASSERT_TRUE(run.setDownAt(kBlueKeystone, 0.4f));
    run.seconds(3);
    EXPECT_EQ(run.hudStep(), 1) << "the blue keystone lights the first mark";
    EXPECT_TRUE(run.shows("KeystoneMeadow/BlueKeystone/Lamp"));

    ASSERT_TRUE(run.pickUp("IT_PurpleStar"));
    ASSERT_TRUE(run.setDownAt(kBeforeSecondNightmare));
    run.frames(2);
    EXPECT_FALSE(run.wallStands("KeystoneMeadow/SecondNightmare"));

    ASSERT_TRUE(run.pickUp("IT_PurpleStar"));
    ASSERT_TRUE(run.setDownAt(kPurpleKeystone, 0.4f));
    run.seconds(3);
    EXPECT_EQ(run.hudStep(), 2);
    EXPECT_TRUE(run.shows("Summit/PurpleKeystone/Lamp"));

    ASSERT_TRUE(run.pickUp("IT_YellowStar"));
    ASSERT_TRUE(run.setDownAt(kGoal, 0.4f));
    EXPECT_TRUE(run.player().pausePlayer);
    run.seconds(3);
    EXPECT_EQ(run.hudStep(), 3) << "the goal is the yellow keystone";
    run.seconds(25);
    EXPECT_EQ(run.sceneIndex(), 8);
    EXPECT_TRUE(run.problems.empty()) << run.problems.front();
}

} // namespace
} // namespace lv::test
