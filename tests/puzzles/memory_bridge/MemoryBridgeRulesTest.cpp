// The rules of the bridge one at a time, in the real rainbow valley: the entrance's count, the
// draw of a side's paths, a tile's step greeting and falls that overlap.
#include <gtest/gtest.h>

#include <set>

#include "BridgeRun.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace lv {
namespace {

using Type = MemoryBridgeManager::memoryBridgeType;

// Handed straight to the trigger callbacks, so a test can make the player step on a tile or leave
// a pad at an exact moment without walking there.
Collider& playerCollider(test::BridgeRun& run) {
    return *run.body().getComponent<Collider>();
}

TEST(MemoryBridgeRules, StandingExactlyTheStartTimeDoesNotStartTheNextStepDoes) {
    test::BridgeRun run;
    run.begin();
    const glm::vec3 pad = run.padCentre(true);
    run.body().setPosition({pad.x, 0.55f, pad.z});
    MB_Entrance& entrance = run.entrance(true);
    float lastCount = 0;
    while (!entrance.entered && run.now() < 5) {
        // Stored before each step, so when the loop ends it holds the count from the frame before
        // the start. The 5 s limit keeps the loop from running forever if the pad never reacts.
        lastCount = entrance.currentTime;
        run.runFor(test::GameRun::kDt);
        if (!entrance.entered) {
            EXPECT_FALSE(run.player().pausePlayer);
        }
    }
    ASSERT_TRUE(entrance.entered);
    // This is what tells "more than 1.7" from "1.7 or more": if reaching 1.7 were enough, the last
    // count seen would be one step lower.
    EXPECT_NEAR(lastCount, 1.7f, 1e-4f) << "the count stood at 1.7 s one step before the start";
    EXPECT_TRUE(run.player().pausePlayer);
    EXPECT_EQ(entrance.currentTime, 0);

    // Staying on does not start again; leaving and coming back draws a new path after a reset.
    const int resets = run.count("reset");
    // Eight seconds cover the whole showing, so the player is free again while still on the pad.
    // The pad must stay entered, or it would start a second path by itself.
    run.runFor(8);
    EXPECT_TRUE(entrance.entered);
    EXPECT_FALSE(run.player().pausePlayer);
    EXPECT_TRUE(run.walkTo({pad.x, 0, pad.z - 2.5f}));
    EXPECT_FALSE(entrance.entered);
    EXPECT_EQ(entrance.currentTime, 0);
    EXPECT_TRUE(run.walkTo({pad.x, 0, pad.z}));
    EXPECT_TRUE(run.runUntil([&] { return run.player().pausePlayer; }, 2));
    // The reset count was read after the first start, so exactly one more means that only the
    // second start caused a reset.
    EXPECT_EQ(run.count("reset"), resets + 1);
}

TEST(MemoryBridgeRules, LeavingBeforeTheManagersNextFrameWithdrawsTheStart) {
    test::BridgeRun run;
    run.begin();
    MB_Entrance& entrance = run.entrance(false);
    // Both calls happen with no frame between them, so the manager has had no chance to act on the
    // start before the exit takes it back.
    entrance.Switch();
    entrance.onTriggerExit(playerCollider(run));
    run.runFor(0.5);
    EXPECT_EQ(run.manager().mbType, Type::Default);
    EXPECT_FALSE(run.manager().isSequenceRunning("ActivateTile"));
    // Tile 24 is on all three of side B's paths, so whichever one had been drawn would have run
    // through it.
    EXPECT_TRUE(run.tile(24).getComponent<Animator>()->getBool("isOver")) << "no path was started";
    for (int i = 0; i < run.tileCount(); ++i)
        EXPECT_FALSE(run.tile(i).getComponent<MB_Tiles>()->isOpen) << "tile " << i;
}

struct DrawCase {
    const char* name;
    bool sideA;
    std::set<Type> paths;
};

TEST(MemoryBridgeRules, EachSideDrawsEveryOneOfItsOwnThreePathsAndNoneOfTheOther) {
    for (const DrawCase& c : {DrawCase{"side A", true, {Type::Type1, Type::Type2, Type::Type3}},
                              DrawCase{"side B", false, {Type::BType1, Type::BType2, Type::BType3}}}) {
        SCOPED_TRACE(c.name);
        test::BridgeRun run;
        run.begin();
        MemoryBridgeManager& manager = run.manager();
        std::set<Type> drawn;
        // With three equally likely paths, the chance that 60 draws miss a given one is (2/3)^60,
        // about 3 in 100 billion, so a failure here points at the draw and not at bad luck.
        for (int i = 0; i < 60; ++i) {
            manager.isTypeA = c.sideA;
            manager.startPuzzle = true;
            run.runFor(test::GameRun::kDt);
            // The drawn path has to be read after exactly one frame, because the next frame sets
            // it back to Default.
            drawn.insert(manager.mbType);
            run.runFor(test::GameRun::kDt);
            EXPECT_EQ(manager.mbType, Type::Default) << "shown one frame after the draw";
        }
        // Comparing whole sets checks both halves at once: a path never drawn and a path of the
        // other side each make the sets differ.
        EXPECT_EQ(drawn, c.paths);
    }
}

TEST(MemoryBridgeRules, AnOpenTileGreetsOnlyTheFirstStepAfterAResetAndAClosedOneMakesThePlayerFall) {
    test::BridgeRun run;
    run.begin();
    MemoryBridgeManager& manager = run.manager();
    // The manager is driven directly here, which opens tile 7 without the wait on the pad or the
    // showing of a path.
    manager.StartPuzzle(manager.mT);
    manager.TileTriggerDeactivate(manager.tileType1);
    MB_Tiles& open = *run.tile(7).getComponent<MB_Tiles>();
    Collider& player = playerCollider(run);
    open.onTriggerEnter(player);
    // A second entry with no exit and no reset in between must not log or sparkle again.
    open.onTriggerEnter(player);
    EXPECT_EQ(run.count("stepped opened one"), 1);
    int sparkles = 0;
    for (const SceneObject* root : run.engine().roots())
        sparkles += root->name() == "MemoryStepSparkle";
    EXPECT_EQ(sparkles, 1);
    EXPECT_FALSE(open.isSequenceRunning("Teleport"));
    run.runFor(0.5);
    EXPECT_TRUE(run.tile(7).getComponent<Animator>()->isInState("Stepped"));

    // The flag is only a request that the manager handles in its next frame, so one step must run
    // before the tile is checked.
    manager.isReset = true;
    run.runFor(test::GameRun::kDt);
    EXPECT_FALSE(open.isOpen);
    open.onTriggerEnter(player);
    EXPECT_TRUE(open.isSequenceRunning("Teleport")) << "closed again after the reset";
    EXPECT_EQ(run.count("stepped opened one"), 1);
}

// Looks at every tile and not just the two a test stepped on, so a fall started on another tile
// along the way is waited for as well.
bool anyFallRunning(test::BridgeRun& run) {
    for (int i = 0; i < run.tileCount(); ++i)
        if (run.tile(i).getComponent<MB_Tiles>()->isSequenceRunning("Teleport")) return true;
    return false;
}

TEST(MemoryBridgeRules, FallsThatOverlapEachEndWithThePlayerAtItsSidesStart) {
    struct Case {
        const char* name;
        int first, second;
        const char* start;
    };
    // None of these four tiles is on a path of its side, and no path is started here, so each step
    // is a wrong one.
    for (const Case& c : {Case{"side A", 2, 5, "StartA"}, Case{"side B", 19, 34, "StartB"}}) {
        SCOPED_TRACE(c.name);
        test::BridgeRun run;
        run.begin();
        Collider& player = playerCollider(run);
        MB_Tiles& first = *run.tile(c.first).getComponent<MB_Tiles>();
        MB_Tiles& second = *run.tile(c.second).getComponent<MB_Tiles>();
        const glm::vec3 start = run.required(test::kArea + c.start).position();
        first.onTriggerEnter(player);
        // Half a second is shorter than a fall, so the second one begins while the first is still
        // running.
        run.runFor(0.5);
        second.onTriggerEnter(player);
        ASSERT_TRUE(run.runUntil([&] { return !first.isSequenceRunning("Teleport"); }, 3));
        EXPECT_LT(glm::distance(run.body().position(), start), 0.3f) << "the first fall ended";
        EXPECT_TRUE(second.isSequenceRunning("Teleport")) << "the second runs on to its own end";
        ASSERT_TRUE(run.runUntil([&] { return !anyFallRunning(run); }, 10));
        // Multiplying by (1, 0, 1) drops the height, so only the distance along the ground counts
        // here. The check after the first fall compares the height too.
        EXPECT_LT(glm::distance(run.body().position() * glm::vec3(1, 0, 1), start * glm::vec3(1, 0, 1)),
                  0.3f);
        // The flag must be cleared on both tiles once their falls are over, including the one
        // whose fall was overtaken by another.
        EXPECT_FALSE(first.hasTeleported);
        EXPECT_FALSE(second.hasTeleported);
    }
}

TEST(MemoryBridgeRules, AListSlotWithoutATileIsNamedAndSkipped) {
    test::BridgeRun run;
    run.begin();
    SceneObject* holder = run.engine().createObject("LooseManager");
    auto* manager = holder->addComponent<MemoryBridgeManager>();
    // Only slot 3 gets a tile. Slot 0 stays empty and must be reported by its index, with the
    // object and component named.
    manager->mT[3] = Handle<SceneObject>(&run.tile(3));
    run.runFor(test::GameRun::kDt);
    bool named = false;
    for (const std::string& p : run.problems())
        named = named ||
                p.find("LooseManager: MemoryBridgeManager: mT/0: holds no tile") != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(run.problems());
    manager->isReset = true;
    manager->startPuzzle = true;
    run.runFor(3 * test::GameRun::kDt);
    // The empty slots come before slot 3, so the start can only reach this tile if a missing one
    // is skipped and doesn't end the loop.
    EXPECT_FALSE(run.tile(3).getComponent<Animator>()->getBool("isOver")) << "the start reached the tile";
}

} // namespace
} // namespace lv
