// The player side of carrying: a tap (or a right click) picks up the item within reach or drops
// the carried one, never both, and never inside a ledge zone; not a drop inside a dialogue zone,
// not a pick-up while a dialogue holds items back.
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/ItemActive.h"
#include "player/PickupBlocker.h"
#include "player/TestGroundRun.h"

namespace lv {
namespace {

constexpr int kTutorialMeadow = 3;

// Takes the place of a dialogue: a component on any object in the scene that refuses pick-ups
// while blocking is true.
struct Blocker : Component, PickupBlocker {
    bool blocking = true;
    bool blocksPickup() const override { return blocking; }
};

struct Notified : Component, IItemActive {
    int calls = 0;
    void ItemActive() override { ++calls; }
};

// The test ground with a bare item next to the player, handed to it as the item sensor would.
struct CarryWorld {
    test::TestGroundRun run;
    SceneObject* item;
    SceneObject* other;
    CarryWorld() {
        item = run.addBox("Crate", {1, 0.25f, 1}, {0.5f, 0.5f, 0.5f}, "Item");
        other = run.addBox("Barrel", {-1, 0.25f, 1}, {0.5f, 0.5f, 0.5f}, "Item");
        run.frames(2);
    }
    PlayerControl& player() { return run.player(); }
    // The flag and the pointer are set together, so they cannot disagree; null clears both.
    void reach(SceneObject* o) {
        player().nearItem = o != nullptr;
        player().currentNearItem = o;
    }
    // Calls HoldDropItem directly with the tap flag raised for that one call. No frame runs, so
    // the item sensor cannot overwrite what reach() set, and one press is one decision. Lowering
    // the flag keeps a later frame from acting on the same tap.
    void press() {
        player().singleTap = true;
        player().HoldDropItem();
        player().singleTap = false;
    }
};

struct Situation {
    const char* name;
    bool carrying;
    bool inLedgeZone;
    bool inDialogueZone;
    bool dialogueBlocks;
    // Speaks of the crate only; the barrel must stay without a parent in every case.
    bool carryingAfterTap;
};

class CarryTap : public ::testing::TestWithParam<Situation> {};

TEST_P(CarryTap, PicksUpOrDropsOnlyWhereItMay) {
    const Situation& s = GetParam();
    CarryWorld w;
    // The carrying state is reached by a real pick-up, and before the zones and the blocker are
    // set, since a ledge zone or a blocker would refuse it.
    if (s.carrying) {
        w.reach(w.item);
        w.press();
        ASSERT_TRUE(w.player().holdingItem);
    }
    // When the crate is carried, the barrel is the near item, so a swap would show up as a barrel
    // with a parent.
    w.reach(s.carrying ? w.other : w.item); // something is always within reach
    w.player().isLedge = s.inLedgeZone;
    w.player().nearNPC = s.inDialogueZone;
    if (s.dialogueBlocks) w.run.engine().createObject("Dialogue")->addComponent<Blocker>();
    w.press();
    EXPECT_EQ(w.player().holdingItem, s.carryingAfterTap);
    // The flag and the parent must agree, so a pick-up that sets one without the other fails.
    EXPECT_EQ(w.item->parent() == &w.player().object(), s.carryingAfterTap);
    EXPECT_EQ(w.other->parent(), nullptr) << "a tap never swaps one item for another";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CarryTap,
    ::testing::Values(Situation{"PicksUp", false, false, false, false, true},
                      Situation{"DropsRatherThanSwaps", true, false, false, false, false},
                      Situation{"NoPickUpInALedgeZone", false, true, false, false, false},
                      Situation{"NoDropInALedgeZone", true, true, false, false, true},
                      Situation{"NoDropInADialogueZone", true, false, true, false, true},
                      Situation{"PicksUpInADialogueZone", false, false, true, false, true},
                      Situation{"NoPickUpWhileADialogueHoldsItemsBack", false, false, false, true, false},
                      Situation{"DropsWhileADialogueHoldsItemsBack", true, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Carrying, PickUpParentsTheItemFacingTheRootAndTellsItOnce) {
    CarryWorld w;
    auto* notified = w.item->addComponent<Notified>();
    // Turned away from the player on purpose: left at 70 degrees, the dot product below would be
    // about 0.34 instead of 1.
    w.item->setEulerAngles({0, 70, 0});
    const glm::vec3 before = w.item->position();
    w.reach(w.item);
    w.press();
    EXPECT_EQ(w.item->parent(), &w.player().object());
    EXPECT_EQ(w.player().currentHoldingItem.get(), w.item);
    // Parenting has to keep the world position, so the local one is worked out anew for the new
    // parent.
    EXPECT_NEAR(glm::length(w.item->position() - before), 0.0f, 1e-4f) << "no jump at the pick-up";
    EXPECT_NEAR(glm::dot(w.item->forward(), w.player().object().forward()), 1.0f, 1e-4f);
    EXPECT_EQ(notified->calls, 1);
    w.press();
    EXPECT_EQ(w.item->parent(), nullptr);
    EXPECT_FALSE(w.player().currentHoldingItem);
    EXPECT_EQ(notified->calls, 1) << "only pick-ups are told";
}

TEST(Carrying, ARightClickPicksUpAndDropsEvenWhileThePlayerIsFrozen) {
    CarryWorld w;
    w.player().pausePlayer = true;
    w.reach(w.item);
    // This goes through the input service, unlike press(), so each change of the button needs a
    // frame to be noticed. The three frames show that a press acts and a release does not.
    w.run.input().mouseButton(1, true);
    w.run.frames(1);
    EXPECT_TRUE(w.player().holdingItem);
    w.run.input().mouseButton(1, false);
    w.run.frames(1);
    EXPECT_TRUE(w.player().holdingItem) << "a held button is not a new press";
    w.run.input().mouseButton(1, true);
    w.run.frames(1);
    EXPECT_FALSE(w.player().holdingItem);
}

TEST(Carrying, ATapWithAnotherFingerDownAlternatesPickUpAndDrop) {
    CarryWorld w;
    w.reach(w.item);
    Input& input = w.run.input();
    // Finger 0 goes down and later up while finger 1 stays on the screen to the end. The samples
    // expected below flip on each frame after the lift, beginning with nothing held.
    input.touchDown(0, 640, 100);
    w.run.frames(1);
    input.touchDown(1, 900, 500);
    w.run.frames(1);
    input.touchUp(0, 640, 100);
    std::vector<bool> holding;
    for (int i = 0; i < 4; ++i) {
        w.run.frames(1);
        holding.push_back(w.player().holdingItem);
        w.reach(w.item); // the item stays within reach, as the sensor keeps reporting
    }
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(holding, (std::vector<bool>{false, true, false, true}));
}

TEST(Carrying, TheBodyMayTiltAgainOnceItStopsTouchingAnItemOnly) {
    CarryWorld w;
    Rigidbody& body = *w.player().rb;
    SceneObject* wall = w.run.addBox("Wall", {3, 0.5f, 3}, {1, 1, 1});
    // The lock is set by hand and onContactEnd is called directly, so no collision has to be
    // staged. The wall goes first, while the lock is still on; after the crate has cleared it, the
    // wall's check would show nothing.
    body.rotationLock = RotationLock::All;
    w.player().onContactEnd(*wall->getComponent<Collider>());
    EXPECT_EQ(body.rotationLock, RotationLock::All) << "untagged bodies change nothing";
    w.player().onContactEnd(*w.item->getComponent<Collider>());
    EXPECT_EQ(body.rotationLock, RotationLock::None);
}

// As a player does it, in the tutorial meadow: walk to the cube, tap, walk on, tap.
TEST(Carrying, InTheMeadowATapPicksTheCubeUpAndTheNextSetsItDownElsewhere) {
    test::TestGroundRun run({}, kTutorialMeadow);
    run.player().pausePlayer = false; // as the tutorial's last page leaves it
    SceneObject& cube = run.object("MeadowCube");
    // The player stands 0.9 short of the cube along z. The later push of -1 along the stick's y
    // walks away from the cube's starting place, so the distance at the end comes from carrying
    // it.
    run.placePlayer(cube.position() + glm::vec3(0, 0.3f, -0.9f));
    ASSERT_TRUE(run.player().nearItem) << "the item sensor reports the cube";
    run.tap(0.2f, 3);
    // The tap is followed by two frames before the result is read, here and at the drop.
    run.frames(2);
    ASSERT_TRUE(run.player().holdingItem);
    EXPECT_EQ(cube.parent(), &run.playerObject());
    run.push("Movement", {0, -1});
    run.seconds(0.6);
    run.release("Movement");
    run.frames(5);
    run.tap(0.2f, 3);
    run.frames(2);
    EXPECT_FALSE(run.player().holdingItem);
    EXPECT_EQ(cube.parent(), nullptr);
    // The cube's starting place is written out because the cube has moved by now and its position
    // can no longer give it.
    EXPECT_GT(glm::length(cube.position() - glm::vec3(3, 0.25f, 3)), 1.5f) << "it was carried away";
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

} // namespace
} // namespace lv
