// The starlit hill's wrong moves: something not purple set down at a nightmare, items of the wrong
// colour on a keystone, the yellow star let go outside the goal (before and after carrying it
// through), and nobody leaving the hill at any edge.
#include "finales/FinalHillRun.h"

namespace lv::test {
namespace {

TEST(FinalHillMistakes, ABlueCubeAtANightmareLeavesItsWallStandingAndTheWayShut) {
    FinalHillRun run;
    run.placePlayer({-6, 0.55f, 25.6f});
    ASSERT_TRUE(run.pickUp("IT_BlueCube"));
    ASSERT_TRUE(run.setDownAt(kBeforeSecondNightmare));
    // Gives the nightmare ample time to react: in the full playthrough the purple star has removed
    // the wall within two frames.
    run.seconds(3);
    // wallStands() only asks whether the wall object exists, so the veil is checked as well to be
    // sure the wall is still active in the scene.
    EXPECT_TRUE(run.wallStands("KeystoneMeadow/SecondNightmare"));
    EXPECT_TRUE(run.shows("KeystoneMeadow/SecondNightmare/Wall/Veil"));
    // Pushes north from the drop point near z = 46.5. The limit of 47.8 leaves little more than a
    // metre of advance, far less than two seconds of free walking would cover.
    run.push({0, 1});
    run.seconds(2);
    run.release();
    EXPECT_LT(run.playerAt().z, 47.8f) << "the wall still blocks the way";
}

// The item is looked up by name alone, while lamp is a full path from the scene's root. besideItem
// is where the player is put before picking up, keystone is the ground point where the item is set
// down.
struct WrongItem {
    const char* name;
    const char* item;
    glm::vec3 besideItem;
    glm::vec3 keystone;
    const char* lamp;
};

class WrongColour : public ::testing::TestWithParam<WrongItem> {};

TEST_P(WrongColour, TheKeystoneLeavesTheItemAloneAndStaysDark) {
    const WrongItem& c = GetParam();
    FinalHillRun run;
    run.placePlayer(c.besideItem);
    ASSERT_TRUE(run.pickUp(c.item));
    // A shortcut past the nightmares: the player is set down before the keystone, item in hand.
    run.placePlayer(c.keystone + glm::vec3(0, 0.55f, -2.5f));
    // Confirms that the item stayed in hand through the jump. For the blue keystone at z = 34 the
    // player lands at z = 31.5 and walks the rest.
    ASSERT_TRUE(run.holding(c.item));
    ASSERT_TRUE(run.setDownAt(c.keystone, 0.4f));
    // Twice the 3 s after which the full playthrough finds the right item's keystone lit, so a
    // slow reaction would show up as well.
    run.seconds(6);
    EXPECT_EQ(run.hudStep(), 0);
    EXPECT_FALSE(run.shows(c.lamp));
    // Has to be an ASSERT, because isKinematic() below uses the found object without checking it
    // for null.
    ASSERT_NE(run.engine().find(c.item), nullptr) << "the item does not vanish";
    EXPECT_FALSE(run.isKinematic(c.item)) << "the keystone never took hold of it";
    EXPECT_TRUE(run.pickUp(c.item)) << "and it can be picked up again";
}

INSTANTIATE_TEST_SUITE_P(Keystones, WrongColour,
                         ::testing::Values(WrongItem{"PurpleStarOnTheBlueKeystone",
                                                     "IT_PurpleStar",
                                                     {-6, 0.55f, 4.8f},
                                                     kBlueKeystone,
                                                     "KeystoneMeadow/BlueKeystone/Lamp"},
                                           WrongItem{"BlueCubeOnThePurpleKeystone",
                                                     "IT_BlueCube",
                                                     {-6, 0.55f, 25.8f},
                                                     kPurpleKeystone,
                                                     "Summit/PurpleKeystone/Lamp"},
                                           WrongItem{"YellowStarOnTheBlueKeystone",
                                                     "IT_YellowStar",
                                                     {7, 0.55f, 56.8f},
                                                     kBlueKeystone,
                                                     "KeystoneMeadow/BlueKeystone/Lamp"}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr glm::vec3 kBesideTheYellowStar{7, 0.55f, 56.8f};
// About 9 m from the goal at (0, 70). The straight line here from beside the yellow star passes no
// closer to the goal than about 8.5 m, so the walk does not enter it by accident. The height of 0
// is harmless, as walkTo() measures level distance.
constexpr glm::vec3 kAsideFromTheGoal{-7, 0, 64};

TEST(FinalHillMistakes, TheYellowStarLetGoAsideWithoutEnteringTheGoalEndsNothing) {
    FinalHillRun run;
    run.placePlayer(kBesideTheYellowStar);
    ASSERT_TRUE(run.pickUp("IT_YellowStar"));
    ASSERT_TRUE(run.setDownAt(kAsideFromTheGoal));
    // Well past the 4 s after which a star set down at the goal brings up FinalStars.
    run.seconds(10);
    EXPECT_FALSE(run.player().pausePlayer);
    EXPECT_FALSE(run.shows("FinalStars"));
    EXPECT_LT(run.at("IT_YellowStar").y, 1) << "the star lies where it fell";
}

TEST(FinalHillMistakes, TheYellowStarCarriedThroughTheGoalAndLetGoAsideStillEndsTheGame) {
    FinalHillRun run;
    run.placePlayer(kBesideTheYellowStar);
    ASSERT_TRUE(run.pickUp("IT_YellowStar"));
    ASSERT_TRUE(run.walkTo(kGoal, 0.4f));
    // Leaves the goal again with the star still in hand, so the later release happens outside it
    // and only the earlier visit can count.
    ASSERT_TRUE(run.walkTo(kAsideFromTheGoal));
    run.seconds(1);
    EXPECT_FALSE(run.player().pausePlayer) << "nothing while the star is held";
    run.tap();
    // If the star were still held, the checks below would say nothing about letting it go, so the
    // test stops here.
    ASSERT_FALSE(run.player().holdingItem);
    EXPECT_TRUE(run.player().pausePlayer) << "the goal remembers the star";
    const glm::vec3 at = run.playerAt();
    // A real push on the joystick, to show that pausePlayer stops movement and is not merely set.
    run.push({0, 1});
    run.seconds(1);
    run.release();
    EXPECT_LT(glm::distance(run.playerAt(), at), 0.05f) << "the player stays frozen";
    // Brings the time since the release to at least 5 s, past the hand-over to the closing shot at
    // 4 s.
    run.seconds(4);
    EXPECT_TRUE(run.shows("FinalStars"));
    // About 14 s after the release: the star starts to rise at around 8 s and needs some seconds
    // to arrive.
    run.seconds(9);
    const glm::vec3 star = run.at("IT_YellowStar");
    EXPECT_GT(star.y, 4) << "the star rises from where it was let go to its place above the goal";
    // Only x and z are compared with the goal at (0, 70), as the height is checked separately
    // above.
    EXPECT_LT(glm::distance(glm::vec2(star.x, star.z), glm::vec2(0, 70)), 1.5f);
    run.seconds(10);
    EXPECT_EQ(run.sceneIndex(), 8);
}

struct Edge {
    // Does not own its text: whatever string it points into must outlive the test cases.
    const char* name;
    glm::vec3 start;
    glm::vec2 push; // joystick, with the camera looking north
};

class FinalHillBounds : public ::testing::TestWithParam<Edge> {};

TEST_P(FinalHillBounds, PushingOutwardKeepsThePlayerOnTheHill) {
    FinalHillRun run;
    const Edge& e = GetParam();
    run.placePlayer(e.start);
    run.push(e.push);
    // Long enough to reach the border: the side cases start at x = 12 or -12, less than 3 m from
    // the limit of 14.9.
    run.seconds(2.5);
    run.release();
    // Lets the player settle after the release, so that someone pushed over the edge would have
    // begun to fall before the position is read.
    run.seconds(0.5);
    const glm::vec3 at = run.playerAt();
    EXPECT_GT(at.x, -14.9f);
    EXPECT_LT(at.x, 14.9f);
    EXPECT_GT(at.z, -9.9f);
    EXPECT_LT(at.z, 79.9f);
    EXPECT_GT(at.y, 0.3f) << "still standing on the ground";
    // Still scene 7, so the position was not read after a change to another scene.
    EXPECT_EQ(run.sceneIndex(), 7);
}

std::vector<Edge> edges() {
    std::vector<Edge> out{
        {"SouthWest", {-12, 0.55f, -8}, {-0.7f, -0.7f}},
        {"South", {0, 0.55f, -8}, {0, -1}},
        {"SouthEast", {12, 0.55f, -8}, {0.7f, -0.7f}},
        {"NorthWest", {-12, 0.55f, 78}, {-0.7f, 0.7f}},
        {"North", {3, 0.55f, 78}, {0, 1}},
        {"NorthEast", {12, 0.55f, 78}, {0.7f, 0.7f}},
    };
    // Both sides of every stretch, and the seams where two stretches meet.
    static const std::vector<std::pair<std::string, float>> along{
        {"Start", 2}, {"StartToMeadow", 20}, {"Meadow", 33}, {"MeadowToSummit", 50}, {"Summit", 66}};
    // The edges keep c_str() pointers into these strings, so the list is static to outlive this
    // call. The reserve matters too: growing the vector would move the strings, and short ones
    // store their characters inside the string object, leaving earlier pointers dangling. Five
    // stretches with two sides each need room for 10.
    static std::vector<std::string> names;
    names.reserve(along.size() * 2);
    for (const auto& [name, z] : along) {
        names.push_back("West" + name);
        // The name is taken from the stored string, not from a temporary. "Start" at z = 2 gives
        // WestStart at x = -12 pushing west and EastStart at x = 12 pushing east; with the six
        // above, that makes 16 cases.
        out.push_back({names.back().c_str(), {-12, 0.55f, z}, {-1, 0}});
        names.push_back("East" + name);
        out.push_back({names.back().c_str(), {12, 0.55f, z}, {1, 0}});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Outline, FinalHillBounds, ::testing::ValuesIn(edges()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lv::test
