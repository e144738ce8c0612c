// The treehouse garden played as a player plays it: cubes carried to the themed platforms, the
// lanterns and the progress display, and the transition that reveals the bridge.
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/UiImage.h"
#include "puzzles/treehouse/TR_TreehouseManager.h"
#include "puzzles/xylophone/GardenPlay.h"

namespace lv {
namespace {

const std::string kArea = "TreehouseArea";

// Adds the treehouse's scene paths and readings to the walking, lifting and tapping of GardenPlay.
// Cubes and platforms are looked up by name under the area's root.
class TreehousePlay : public test::GardenPlay {
public:
    // Each test calls this before anything else. It puts the player straight into the garden at z
    // 71 instead of walking there through the valley.
    void enterArea() {
        begin();
        placePlayer({0, 0.55f, 71});
    }
    SceneObject& cube(const std::string& name) { return required(kArea + "/Cubes/" + name); }
    SceneObject& platform(const std::string& name) { return required(kArea + "/Platforms/" + name); }
    // Carries the cube to the middle of the platform and sets it down there.
    void setDownOn(SceneObject& c, SceneObject& plat) {
        // A failed ASSERT here leaves only this helper, not the calling test, which carries on
        // with its own checks.
        ASSERT_TRUE(pickUp(c));
        const glm::vec3 p = plat.position();
        // The player stops half a metre south of the centre because the cube, not the player, has
        // to end up in the middle.
        ASSERT_TRUE(walkTo(p.x, p.z - 0.5f));
        tap();
        ASSERT_FALSE(player().holdingItem);
        // Gives the platform time to notice the cube before the caller reads the display or the
        // lanterns.
        runFor(0.2);
    }
    int hudStep() { return GameManager::Instance->step(); }
    TR_TreehouseManager& manager() { return component<TR_TreehouseManager>(kArea + "/TreehouseManager"); }
    bool lit(const std::string& light) { return shows(kArea + "/Lights/" + light); }
    ParticleEffect& aurora(const std::string& light) {
        return component<ParticleEffect>(kArea + "/Lights/" + light + "/Aurora");
    }
    // Opacity of the full-screen fade: near 0 the view is clear, near 1 it is dark.
    float fadeAlpha() { return component<UiImage>(kArea + "/TreehouseFade/FadeImage").colour.a; }
};

TEST(TreehouseGarden, ACubeOnItsOwnPlatformLightsItAndCarryingItOffStepsBack) {
    TreehousePlay play;
    play.enterArea();
    SceneObject& arcade = play.cube("ArcadeCube");
    play.setDownOn(arcade, play.platform("ArcadePlatform"));
    EXPECT_EQ(play.count("arcade cube inside"), 1);
    EXPECT_EQ(play.hudStep(), 1);
    EXPECT_TRUE(play.lit("ArcadeLight"));
    EXPECT_TRUE(play.aurora("ArcadeLight").isEmitting());
    EXPECT_FALSE(play.lit("BooksLight"));

    ASSERT_TRUE(play.pickUp(arcade));
    // The walk takes the cube well away from the platform, since the step is taken back for a cube
    // carried off.
    ASSERT_TRUE(play.walkTo(-9, 76));
    EXPECT_FALSE(play.manager().checkCube2);
    EXPECT_EQ(play.hudStep(), 0) << "carried off, the step is taken back";
    EXPECT_TRUE(play.lit("ArcadeLight")) << "the lantern stays on";
    // Checks the loop flag rather than isEmitting(), as an effect that has stopped looping may
    // still be playing out its last cycle.
    EXPECT_FALSE(play.aurora("ArcadeLight").looping) << "but its aurora runs out";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(play.problems().empty()) << play.problems().front();
}

TEST(TreehouseGarden, TheWrongCubeOnAPlatformDoesNothing) {
    TreehousePlay play;
    play.enterArea();
    play.setDownOn(play.cube("BooksCube"), play.platform("ArcadePlatform"));
    // Extra time on top of the wait in setDownOn, so that a late reaction to the wrong cube would
    // still show up.
    play.runFor(0.5);
    EXPECT_EQ(play.hudStep(), 0);
    EXPECT_FALSE(play.manager().checkCube2);
    EXPECT_FALSE(play.manager().checkCube3);
    EXPECT_FALSE(play.lit("ArcadeLight"));
    EXPECT_EQ(play.count("arcade cube inside"), 0);
}

// A bot that matches what it sees: each cube's look (its name says what it is) against the theme
// of each platform, and carries every cube to the platform of its theme.
TEST(TreehouseGarden, AllThreeCubesInPlaceRevealTheBridgeAndMoveThePlayerAcross) {
    TreehousePlay play;
    play.enterArea();
    std::vector<SceneObject*> platforms = play.required(kArea + "/Platforms").children();
    // The cubes are collected before any is lifted, because carrying one can change its parent and
    // so its path. The pointers stay good for the later loop.
    std::vector<SceneObject*> cubes = play.required(kArea + "/Cubes").children();
    ASSERT_EQ(cubes.size(), 3u);
    int placed = 0;
    for (SceneObject* c : cubes)
        for (SceneObject* p : platforms) {
            // The theme is the platform's name up to "Platform": "ArcadePlatform" gives "Arcade",
            // which is found in "ArcadeCube" but not in "BooksCube".
            const std::string theme = p->name().substr(0, p->name().find("Platform"));
            if (c->name().find(theme) == std::string::npos) continue;
            play.setDownOn(*c, *p);
            ++placed;
            // The third cube completes the set and starts the transition, so the step count is
            // checked only for the first two.
            if (placed < 3) {
                EXPECT_EQ(play.hudStep(), placed);
            }
        }
    ASSERT_EQ(placed, 3);
    EXPECT_TRUE(play.manager().isOn);
    EXPECT_TRUE(play.player().pausePlayer) << "the player is frozen for the transition";
    EXPECT_TRUE(play.shows(kArea + "/FinalBlock"));
    EXPECT_TRUE(play.lit("PlaygroundLight") && play.lit("ArcadeLight") && play.lit("BooksLight"));

    // Stops at the first moment the bridge shows, so the fade read next is the one that hides its
    // appearance. The 5 seconds are a limit, not the expected delay.
    ASSERT_TRUE(play.runUntil([&] { return play.shows(kArea + "/Bridge"); }, 5)) << "the bridge appears";
    EXPECT_GT(play.fadeAlpha(), 0.99f) << "behind a dark screen";
    const glm::vec3 final = play.required(kArea + "/FinalPosition").position();
    play.runFor(0.5);
    // The player is moved while still frozen, within half a second of the bridge appearing.
    EXPECT_LT(glm::length(play.where() - final), 0.1f) << "the player stands at the far end of the bridge";
    EXPECT_TRUE(play.player().pausePlayer);

    // Waits for the release itself, so the checks below describe the moment the player gets
    // control back: clear screen, empty display, same spot.
    ASSERT_TRUE(play.runUntil([&] { return !play.player().pausePlayer; }, 8));
    EXPECT_LT(play.fadeAlpha(), 0.01f) << "the screen is clear again";
    EXPECT_EQ(play.hudStep(), 0) << "the full display has cleared itself";
    EXPECT_LT(glm::length(play.where() - final), 0.1f);

    // Walking back south runs into the blocking collider at the bridge's foot.
    ASSERT_FALSE(play.walkTo(final.x, final.z - 4, 0.25f, 3));
    // Missing the goal could also mean a slow walk, so the position is checked too: of the 4
    // metres asked for, the player got less than 1.5.
    EXPECT_GT(play.where().z, final.z - 1.5f);
    EXPECT_TRUE(play.problems().empty()) << play.problems().front();
}

} // namespace
} // namespace lv
