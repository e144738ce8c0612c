// The lotus zone and its flowers with the real flower template: what sets the zone off, when the
// flowers open and spray (their own opening animation calls for the spray), and that a tree comes
// back to life once however often its flower opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "companion/world/GameWorld.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "puzzles/lotus/LT_LotusTrigger.h"
#include "puzzles/lotus/Lotus.h"

namespace lv::test {
namespace {

// Follows a chain of events: an item lying in a zone sets it off, two seconds later its flowers
// open, their animation releases the spray, and three seconds after that the tree appears with a
// blossom and a chime. LotusWorld builds the tree, the flowers tied to it and the zones that list
// them, in that order, because each refers to the one before. Progress is read from animator
// states and from the sounds started, with one clip standing for a spray and another for a
// revival.
class LotusWorld : public GameWorld {
public:
    PlayerControl* player = nullptr;
    SceneObject* tree = nullptr;

    void SetUp() override {
        ground();
        player = &makePlayer({-6, 0.5f, 0});
        tree = engine.createObject("Tree");
        tree->setPosition({-4, 0, 4});
    }
    SceneObject& flower(const std::string& name, const glm::vec3& at) {
        SceneObject& f = spawn("LotusFlower", at, name);
        Lotus* lotus = f.getComponent<Lotus>();
        lotus->deadTree = tree;
        lotus->blossomParticle = TemplateRef{"MeadowTreeRevival"};
        return f;
    }
    // A centre height of 1.2 stands the 2.4 m box on the ground. It reaches 1.5 to each side, so a
    // flower at x = 2 lies outside and opens only because it is listed.
    LT_LotusTrigger& zone(const glm::vec3& at, const std::vector<SceneObject*>& flowers) {
        SceneObject& o = box("LotusZone", at, {3, 2.4f, 3}, true);
        auto* z = o.addComponent<LT_LotusTrigger>();
        for (SceneObject* f : flowers)
            z->lotus.emplace_back(f);
        return *z;
    }
    static bool opening(SceneObject& f) { return f.getComponent<Animator>()->isInState("Opening"); }
    static bool closed(SceneObject& f) { return f.getComponent<Animator>()->isInState("Closed"); }
    // Counts every start of the clip since the test began, so later checks compare totals and not
    // new sounds.
    int heard(const std::string& clip) const {
        return int(std::count_if(sound->started().begin(), sound->started().end(),
                                 [&](const SilentAudioBackend::Voice& v) { return v.clip == clip; }));
    }
    int sprays() const { return heard("LotusSpray"); }
    int revivals() const { return heard("SoftChime"); }
};

TEST_F(LotusWorld, ACubeSetDownOpensTheFlowerTwoSecondsLaterItSpraysAndTheTreeLivesThreeSecondsAfter) {
    SceneObject& f = flower("Flower", {2, 0, 0});
    LT_LotusTrigger& z = zone({0, 1.2f, 0}, {&f});
    SceneObject& cube = spawn("ItemCube", {-5.6f, 0.25f, 0}, "Cube");
    frames(2);
    EXPECT_FALSE(tree->activeSelf()) << "the tree is hidden until its flower revives it";

    // Carried in: the cube floats at the player's side, inside the zone.
    pickUp(*player, cube);
    player->object().setPosition({0, 0.5f, -0.6f});
    // Longer than the two-second delay, so a zone wrongly set off by the carried cube would
    // already have opened the flower.
    seconds(3);
    EXPECT_FALSE(z.cubeIn) << "a cube still carried in the zone does nothing";
    EXPECT_TRUE(closed(f));

    drop(*player);
    // Waits for the very frame in which the zone fires, so the delay is measured from there:
    // closed after 1.9 s, opening after 2.1 s.
    ASSERT_TRUE(framesUntil([&] { return z.cubeIn; }, 3));
    seconds(1.9);
    EXPECT_TRUE(closed(f));
    seconds(0.2);
    EXPECT_TRUE(opening(f));
    EXPECT_EQ(sprays(), 0) << "the spray waits for its moment in the opening";

    // The spray comes from a moment inside the animation, so it is polled for up to 90 frames; the
    // three seconds to the revival are then counted from it.
    ASSERT_TRUE(framesUntil([&] { return sprays() == 1; }, 90));
    SceneObject* spray = f.findChild("Spout")->findChild("LotusSpray");
    ASSERT_NE(spray, nullptr) << "the spray hangs under the flower's spout";
    EXPECT_LT(glm::distance(spray->position(), f.findChild("Spout")->position()), 1e-4f);

    seconds(2.9);
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_EQ(revivals(), 0);
    seconds(0.2);
    EXPECT_TRUE(tree->activeSelf());
    EXPECT_EQ(revivals(), 1);
    const auto& roots = engine.roots();
    auto revival = std::find_if(roots.begin(), roots.end(),
                                [](const SceneObject* o) { return o->name() == "MeadowTreeRevival"; });
    ASSERT_NE(revival, roots.end()) << "the blossom stands on its own, not under the flower";
    // The tree stands at (-4, 0, 4), so this also shows that the blossom does not take its place
    // from the tree.
    EXPECT_LT(glm::distance((*revival)->position(), glm::vec3(-8, 4.4f, 8)), 1e-3f)
        << "where the template places it";

    // Lifted out and set down again: the zone has fired for good.
    pickUp(*player, cube);
    seconds(0.5);
    drop(*player);
    // Time enough for another two-second delay and a new opening, which would show in the counts
    // or in the animator state.
    seconds(5);
    EXPECT_EQ(sprays(), 1);
    EXPECT_EQ(revivals(), 1);
    EXPECT_TRUE(f.getComponent<Animator>()->isInState("Open"));
    EXPECT_TRUE(errors.empty());
}

struct ZoneCase {
    const char* name;
    const char* tag;
    bool carried;
    bool fires;
};

// Each row changes the tag or the carrying flag and leaves the body and its place alone, so the
// result rests on those two.
class WhatSetsTheZoneOff : public LotusWorld, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(WhatSetsTheZoneOff, OnlyAnItemThatIsNotCarried) {
    const ZoneCase& c = GetParam();
    SceneObject& f = flower("Flower", {2, 0, 0});
    LT_LotusTrigger& z = zone({0, 1.2f, 0}, {&f});
    // Not a cube: any body tagged "Item" counts, whatever it is.
    SceneObject& thing = box("Thing", {0, 0.3f, 0.5f}, {0.4f, 0.4f, 0.4f});
    thing.setTag(c.tag);
    thing.addComponent<Rigidbody>();
    // Only the flag is set and nothing is really picked up: the zone holds back while the player
    // carries anything, even if this body lies free.
    player->holdingItem = c.carried;
    // Past the two-second delay, yet early enough to find the flower still in its opening state.
    seconds(2.3);
    EXPECT_EQ(z.cubeIn, c.fires);
    EXPECT_EQ(opening(f), c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Lotus, WhatSetsTheZoneOff,
    ::testing::Values(ZoneCase{"ItemLyingThere", "Item", false, true},
                      ZoneCase{"ItemWhileThePlayerCarriesSomething", "Item", true, false},
                      ZoneCase{"UntaggedBody", "Untagged", false, false},
                      ZoneCase{"ThePlayersBody", "Player", false, false}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST_F(LotusWorld, AFlowerOfTwoZonesOpensAndSpraysTwiceButRevivesItsTreeOnce) {
    // Outside both zones, which end at z = 1.5; it belongs to them only through their lists.
    SceneObject& f = flower("Flower", {0, 0, 6});
    LT_LotusTrigger& first = zone({0, 1.2f, 0}, {&f});
    LT_LotusTrigger& second = zone({8, 1.2f, 0}, {&f});
    spawn("ItemCube", {0, 0.3f, 0}, "CubeA");
    // Covers the whole chain: two seconds of delay, the wait for the spray and three more seconds
    // to the revival.
    seconds(8);
    ASSERT_TRUE(first.cubeIn);
    EXPECT_FALSE(second.cubeIn);
    EXPECT_EQ(sprays(), 1);
    EXPECT_EQ(revivals(), 1);

    spawn("ItemCube", {8, 0.3f, 0}, "CubeB");
    seconds(2.2);
    EXPECT_TRUE(second.cubeIn);
    EXPECT_TRUE(opening(f)) << "it plays its opening again";
    // Lets the second opening reach its spray, so the unchanged revival count is checked after the
    // flower has really sprayed again.
    seconds(5);
    EXPECT_EQ(sprays(), 2);
    EXPECT_EQ(revivals(), 1);
    EXPECT_TRUE(tree->activeSelf());
}

// An empty list is valid: the zone still marks itself as fired, and no error is reported.
TEST_F(LotusWorld, AZoneWithoutFlowersFiresWithNothingToShow) {
    LT_LotusTrigger& z = zone({0, 1.2f, 0}, {});
    spawn("ItemCube", {0, 0.3f, 0}, "Cube");
    seconds(3);
    EXPECT_TRUE(z.cubeIn);
    EXPECT_EQ(sprays(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LotusWorld, EveryFlowerOfAZoneOpens) {
    SceneObject& a = flower("FlowerA", {2, 0, 0});
    SceneObject& b = flower("FlowerB", {-2, 0, 0});
    zone({0, 1.2f, 0}, {&a, &b});
    spawn("ItemCube", {0, 0.3f, 0}, "Cube");
    seconds(2.2);
    EXPECT_TRUE(opening(a));
    EXPECT_TRUE(opening(b));
    // About 3.4 s after the cube appears both sprays have sounded; a count of two means one for
    // each flower.
    seconds(1.2);
    EXPECT_EQ(sprays(), 2);
}

} // namespace
} // namespace lv::test
