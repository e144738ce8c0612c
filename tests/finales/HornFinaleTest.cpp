// The horn at the end of the music garden, played with the real scene: the yellow star carried to
// the horn, held, let go there or elsewhere, and what the player sees and hears after that.
#include "finales/GardenRun.h"

namespace lv::test {
namespace {

// Runs the garden scene through a GardenRun that the fixture builds anew for each test. A tap
// lifts the star, a walk takes it to the horn, and a second tap lets it go, so the checks sit on
// both sides of that second tap. What follows is read from the shown objects, the player's flags,
// the sounds played since a mark and the scene index.
constexpr glm::vec3 kBesideTheStar{-6, 0.55f, 136.45f};
constexpr glm::vec3 kHornGoal{0, 0, 140.5f};

class HornFinale : public ::testing::Test {
public:
    GardenRun run;
    // The name check proves that the tap took the yellow star and not another item close by.
    void carryTheStar() {
        run.placePlayer(kBesideTheStar);
        ASSERT_TRUE(run.player().nearItem) << "the yellow star is within reach";
        run.tap();
        ASSERT_TRUE(run.player().holdingItem);
        ASSERT_EQ(run.player().currentHoldingItem->name(), "IT_YellowStar");
    }
    // Counts the calls instead of looking for one, so a horn that sounded twice would fail the
    // checks for exactly 1.
    int hornCalls(size_t mark) {
        int n = 0;
        for (const std::string& c : run.oneShotsSince(mark))
            n += c == "HornCall";
        return n;
    }
};

TEST_F(HornFinale, HeldInTheHornNothingHappensLetGoTheFinaleRunsToTheNextScene) {
    carryTheStar();
    ASSERT_TRUE(run.walkTo(kHornGoal));
    run.seconds(3);
    EXPECT_FALSE(run.shows("HornFinale/FinalCamera")) << "nothing while the star is held";
    EXPECT_FALSE(run.player().pausePlayer);

    // Taken before the tap, so a horn call made by the tap itself would be counted too.
    const size_t mark = run.soundMark();
    run.tap();
    // Later waits subtract the time already gone since this moment, so rounding to frames does not
    // add up. The checks at 3.3 and about 3.7 s enclose the horn call at 3.5 s.
    const double placed = run.now();
    ASSERT_FALSE(run.player().holdingItem);
    EXPECT_TRUE(run.shows("HornFinale/FinalCamera"));
    EXPECT_FALSE(run.player().cameraAnchor->activeSelf());
    EXPECT_TRUE(run.player().pausePlayer);
    EXPECT_TRUE(GameManager::Instance->episodeComplete);

    run.seconds(3.3 - (run.now() - placed));
    EXPECT_EQ(hornCalls(mark), 0);
    run.seconds(0.4);
    EXPECT_EQ(hornCalls(mark), 1) << "the horn sounds 3.5 s after the star was let go";
    EXPECT_FALSE(run.shows("GameSystems/FadeOverlays/FadeOut"));
    run.seconds(4.7 - (run.now() - placed));
    EXPECT_TRUE(run.shows("GameSystems/FadeOverlays/FadeOut"))
        << "the first loading sequence starts at 4.5 s";

    run.seconds(12.2 - (run.now() - placed));
    EXPECT_EQ(run.sceneIndex(), 5);
    run.seconds(0.8);
    EXPECT_EQ(run.sceneIndex(), 6) << "the next scene loads about 12.5 s after the star was let go";
    EXPECT_EQ(hornCalls(mark), 1);
}

TEST_F(HornFinale, CarriedThroughTheHornAndLetGoElsewhereLaterStillEndsTheEpisode) {
    carryTheStar();
    ASSERT_TRUE(run.walkTo(kHornGoal));
    ASSERT_TRUE(run.walkTo({-8, 0, 140}));
    run.seconds(2);
    EXPECT_FALSE(run.shows("HornFinale/FinalCamera"));
    run.tap();
    ASSERT_FALSE(run.player().holdingItem);
    EXPECT_TRUE(run.shows("HornFinale/FinalCamera"));
    EXPECT_TRUE(run.player().pausePlayer);
    // The player stays frozen: pushing the stick moves nothing.
    const glm::vec3 at = run.playerAt();
    run.push({0, 1});
    run.seconds(1);
    run.release();
    EXPECT_LT(glm::distance(run.playerAt(), at), 0.05f);
    // With the second of pushing this makes 13 s, past the scene change at about 12.5 s.
    run.seconds(12);
    EXPECT_EQ(run.sceneIndex(), 6);
}

TEST_F(HornFinale, AStarOfAnotherColourInTheHornDoesNothing) {
    run.placePlayer({-6, 0.55f, 123.45f});
    ASSERT_TRUE(run.player().nearItem);
    run.tap();
    ASSERT_EQ(run.player().currentHoldingItem->name(), "IT_PurpleStar_Horn");
    ASSERT_TRUE(run.walkTo({0, 0, 131})); // through the nightmare, which gives way once let go
    // This tap sets the star down, and the one a second later lifts it again for the rest of the
    // way.
    run.tap();
    run.seconds(1);
    run.tap();
    ASSERT_TRUE(run.player().holdingItem);
    ASSERT_TRUE(run.walkTo(kHornGoal));
    run.tap();
    run.seconds(6);
    EXPECT_FALSE(run.shows("HornFinale/FinalCamera"));
    EXPECT_FALSE(run.player().pausePlayer);
    EXPECT_EQ(run.sceneIndex(), 5);
}

} // namespace
} // namespace lv::test
