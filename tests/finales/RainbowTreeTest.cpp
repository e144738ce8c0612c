// The tree at the end of Rainbow valley: the yellow lantern carried there does nothing while it is
// held; set down among the roots it freezes the player, shows the closing shot, blossoms once 3 s
// later and hands over to the next scene about 11 s after it was set down.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/GameManager.h"
#include "puzzles/rainbow_bridge/ValleyRun.h"

namespace lv {
namespace {

using test::ValleyRun;

constexpr int kMusicGarden = 5;

struct TreeRun : ValleyRun {
    int blossoms() {
        const auto& under = run.required("Tree/Crown").children();
        return int(std::count_if(under.begin(), under.end(),
                                 [](const SceneObject* c) { return c->name() == "TreeBlossom"; }));
    }
    bool finaleShows() {
        return run.shows("FinaleCamera") && control().pausePlayer && !run.shows("Player/CameraAnchor");
    }
    bool nothingHappened() {
        return !run.shows("FinaleCamera") && !control().pausePlayer && run.shows("Player/CameraAnchor") &&
               !run.shows("Tree/Blossom") && blossoms() == 0 && run.sceneIndex() == test::kRainbowValley;
    }
    // Picks the lantern up from beside its stone and carries it in among the roots.
    void carryLanternToTheRoots() {
        const glm::vec3 lantern = where("YellowLantern");
        place({lantern.x, 0.55f, lantern.z - 0.8f});
        tapLow();
        ASSERT_TRUE(control().holdingItem);
        const glm::vec3 tree = where("Tree");
        ASSERT_TRUE(walkTo(tree.x, tree.z - 1.8f, 12));
    }
};

TEST(RainbowTree, LanternHeldAtTheRootsDoesNothingSetDownItEndsTheEpisode) {
    TreeRun t;
    EXPECT_FALSE(t.run.shows("Tree/Blossom")) << "the tree is bare until it blossoms";
    t.carryLanternToTheRoots();
    t.run.runFor(2);
    EXPECT_TRUE(t.nothingHappened()) << "still held";

    t.tapLow();
    ASSERT_FALSE(t.control().holdingItem);
    const double setDown = t.run.now();
    t.run.runFor(0.1);
    EXPECT_TRUE(t.finaleShows());

    // Nothing lifts the lantern out again: it is locked among the roots.
    t.tapLow();
    EXPECT_FALSE(t.control().holdingItem);

    t.run.runUntil(setDown + 2.9);
    EXPECT_FALSE(t.run.shows("Tree/Blossom"));
    EXPECT_FALSE(t.run.component<GameManager>("GameSystems").episodeComplete);
    t.run.runUntil(setDown + 3.2);
    EXPECT_TRUE(t.run.shows("Tree/Blossom"));
    EXPECT_EQ(t.blossoms(), 1);
    EXPECT_TRUE(t.run.component<GameManager>("GameSystems").episodeComplete);
    EXPECT_TRUE(t.run.shows("GameSystems/FadeOverlays/FadeOut"));

    t.run.runUntil(setDown + 6.5);
    EXPECT_EQ(t.blossoms(), 1) << "the 3 s step repeats, the blossom does not";
    EXPECT_TRUE(t.finaleShows());

    ASSERT_TRUE(t.run.runUntil([&] { return t.run.sceneIndex() == kMusicGarden; }, 8));
    EXPECT_NEAR(t.run.now() - setDown, 11.0, 0.25);
    EXPECT_TRUE(t.run.problems().empty());
}

TEST(RainbowTree, LanternTakenOutAgainBeforeLettingGoIsFreeAgain) {
    TreeRun t;
    t.carryLanternToTheRoots();
    t.run.runFor(0.5);
    const glm::vec3 tree = t.where("Tree");
    ASSERT_TRUE(t.walkTo(tree.x, tree.z - 7));
    t.tapLow();
    ASSERT_FALSE(t.control().holdingItem);
    t.run.runFor(4);
    EXPECT_TRUE(t.nothingHappened());

    // It lies outside the roots and can be lifted again.
    const glm::vec3 lantern = t.where("YellowLantern");
    t.place({lantern.x, 0.55f, lantern.z - 0.7f});
    t.tapLow();
    EXPECT_TRUE(t.control().holdingItem);
}

} // namespace
} // namespace lv
