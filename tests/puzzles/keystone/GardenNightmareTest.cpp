// The music garden's nightmares and moon stone, played with the real scene: only a purple star
// opens the garden gate, and the moon stone takes purple stars back but no other.
#include "finales/GardenRun.h"
#include "puzzles/keystone/Nightmare.h"

namespace lv::test {
namespace {

// Plays the real garden as a player does: walk to a star, lift it with a tap, carry it and set it
// down with another tap, then read the scene back by object path. The fixture holds the run, the
// lifting step and the check on the gate; stars far from the start are reached by placing the
// player beside them. Sounds are judged from a mark taken just before the moment of interest.
class GardenNightmare : public ::testing::Test {
public:
    GardenRun run;
    void lift(const std::string& item) {
        SceneObject& o = *run.engine().find(item);
        // Aims 0.6 south of the item, not at its middle, so the player ends up beside it and the
        // tap can reach it.
        ASSERT_TRUE(run.walkTo(o.position() - glm::vec3(0, 0, 0.6f), 0.2f)) << item;
        run.tap();
        ASSERT_TRUE(run.player().holdingItem) << item;
    }
    bool gateStands() { return run.find("StartGarden/GardenNightmare/Wall") != nullptr; }
};

TEST_F(GardenNightmare, ThePurpleStarOpensTheGateOnceItIsSetDown) {
    ASSERT_TRUE(run.walkTo({0, 0, 6}));
    run.seconds(1);
    EXPECT_LT(run.playerAt().z, 8.6f) << "the gate holds the player back";
    lift("IT_PurpleStar_Garden");
    ASSERT_TRUE(run.walkTo({0, 0, 7}));
    run.seconds(1);
    EXPECT_TRUE(gateStands()) << "nothing gives way while the star is held";
    run.tap();
    run.frames(2);
    EXPECT_FALSE(gateStands());
    // Marked once the wall is gone, so only sounds begun in the next 2.2 s are counted; exactly
    // one fade rules out both silence and a repeat.
    const size_t mark = run.soundMark();
    run.seconds(2.2);
    const auto heard = run.oneShotsSince(mark);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "NightmareFade"), 1);
    EXPECT_TRUE(run.walkTo({0, 0, 12})) << "the way north is open";
}

TEST_F(GardenNightmare, AStarOfAnotherColourLeavesTheGateShut) {
    run.placePlayer({-6, 0.55f, 136.45f}); // beside the yellow star behind the second nightmare
    lift("IT_YellowStar");
    run.placePlayer({0, 0.55f, 7});
    run.tap();
    run.seconds(3);
    EXPECT_TRUE(gateStands());
    // The flag can be set while the wall still stands, so it is checked on its own.
    EXPECT_FALSE(run.object("StartGarden/GardenNightmare").getComponent<Nightmare>()->nightmareDestoryed);
    EXPECT_FALSE(run.walkTo({0, 0, 12}, 0.3f, 4));
}

TEST_F(GardenNightmare, TheMoonStoneTakesAPurpleStarAndRefusesTheYellowOne) {
    run.placePlayer({-6, 0.55f, 136.45f});
    lift("IT_YellowStar");
    const glm::vec3 stone = run.object("HornFinale/MoonStone").position();
    ASSERT_TRUE(run.walkTo(stone));
    run.tap();
    // A purple star is gone 5.5 s after being set down here, so six seconds show a real refusal.
    run.seconds(6);
    SceneObject* yellow = run.engine().find("IT_YellowStar");
    ASSERT_NE(yellow, nullptr) << "refused: it stays";
    EXPECT_FALSE(yellow->getComponent<Rigidbody>()->isKinematic);

    run.placePlayer({-6, 0.55f, 123.45f});
    lift("IT_PurpleStar_Horn");
    // A handle turns false when its object is destroyed, which the last check relies on.
    Handle<SceneObject> purple = run.player().currentHoldingItem.get();
    ASSERT_TRUE(run.walkTo({0, 0, 131})); // into the nightmare before the horn: set down, it gives way
    run.tap();
    run.frames(2);
    run.tap();
    ASSERT_TRUE(run.player().holdingItem);
    ASSERT_TRUE(run.walkTo(stone));
    const size_t mark = run.soundMark();
    run.tap();
    run.seconds(1);
    ASSERT_TRUE(purple);
    EXPECT_TRUE(purple->getComponent<Rigidbody>()->isKinematic) << "held by the stone";
    EXPECT_LT(glm::distance(purple->position(), run.object("HornFinale/MoonStone/Keystone").position()),
              0.1f);
    const auto heard = run.oneShotsSince(mark);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "SoftChime"), 1);
    run.seconds(4.5);
    EXPECT_FALSE(purple) << "and sent home";
}

} // namespace
} // namespace lv::test
