// The memory bridge in the rainbow valley, played headless: a player walks onto a pad, watches the
// path light, and walks it or steps wrong on purpose.
#include <gtest/gtest.h>

#include "BridgeRun.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace lv {
namespace {

using Path = std::vector<int>;

struct Side {
    const char* name;
    bool sideA;
    std::vector<Path> paths; // in lighting order
};

// Side A uses tiles 0 to 15 and side B 17 to 30. Order matters, since a shown path is compared
// element by element. The paths have 7 or 8 tiles, and the checks on the number of lights rely on
// that minimum.
const std::vector<Side> kSides = {
    {"side A", true, {{0, 3, 6, 7, 10, 9, 14}, {1, 4, 8, 11, 10, 12, 15}, {1, 3, 6, 7, 11, 13, 12, 15}}},
    {"side B",
     false,
     {{17, 23, 20, 24, 26, 27, 30}, {24, 25, 21, 26, 20, 18, 28}, {25, 24, 21, 28, 22, 17, 23}}},
};

// The smaller angle between two headings, in degrees.
float headingGap(float a, float b) {
    // Headings wrap at 360, so a plain difference would be wrong near north: 350 and 10 differ by
    // 340, and 360 - 340 gives the real gap of 20.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

Path tilesOf(const std::vector<test::Light>& lights) {
    Path p;
    for (const test::Light& l : lights)
        p.push_back(l.tile);
    return p;
}

// Walks from the meadow to just short of the pad, then onto it; returns the time it entered.
double walkOntoPad(test::BridgeRun& run, bool sideA) {
    const glm::vec3 pad = run.padCentre(sideA);
    EXPECT_TRUE(run.walkTo({pad.x, 0, pad.z - 2.5f}, 0.2f, 15));
    MB_Entrance& entrance = run.entrance(sideA);
    // The stick is pushed by hand and not through walkTo, so that the pad's count can be checked
    // after every frame and the first frame on it is caught.
    run.steer({0, 0, 1});
    while (entrance.currentTime == 0 && !entrance.entered)
        run.runFor(test::GameRun::kDt);
    // The pad was entered at some point within the last frame. Taking its middle keeps the error
    // to half a step.
    const double entered = run.now() - test::GameRun::kDt / 2;
    EXPECT_TRUE(run.walkTo({pad.x, 0, pad.z}));
    return entered;
}

TEST(MemoryBridgeRun, ThePadShowsOnePathOfItsSideTileByTileAndWalkingTheLitTilesCrosses) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        test::BridgeRun run;
        run.begin();
        const double entered = walkOntoPad(run, side.sideA);
        const int bellsBefore = run.sounds("MemoryTileLight");

        double frozenAt = -1;
        // The count went on while walkOntoPad walked to the centre, so this loop only waits out
        // the rest of it. The limit of 3 s after entry ends it if the player is never held.
        while (!run.player().pausePlayer && run.now() < entered + 3)
            run.runFor(test::GameRun::kDt);
        frozenAt = run.now();
        EXPECT_GT(frozenAt - entered, 1.7);
        EXPECT_LT(frozenAt - entered, 1.8);

        const std::vector<test::Light> lights = run.watchThePath();
        const double releasedAt = run.now();
        const Path shown = tilesOf(lights);
        // The tiles must match one of the side's three paths exactly, in order and length. A right
        // set of tiles lit in the wrong order fails.
        EXPECT_NE(std::find(side.paths.begin(), side.paths.end(), shown), side.paths.end())
            << "lit " << ::testing::PrintToString(shown);
        // Fatal, because the checks below read the first light and would have nothing to read if
        // no tile had risen.
        ASSERT_GE(lights.size(), 7u);
        // Rises are noticed only once per frame, so each gap may be off by about a step and the
        // tolerance is one and a half.
        for (size_t i = 1; i < lights.size(); ++i)
            EXPECT_NEAR(lights[i].time - lights[i - 1].time, 0.8, 1.5 * test::GameRun::kDt);
        EXPECT_LT(lights.front().time - frozenAt, 0.15) << "the first tile lights as the player is held";
        // The hold grows with the path: 7 tiles give 5.6 s and 8 give 6.4 s.
        EXPECT_NEAR(releasedAt - frozenAt, 0.8 * double(lights.size()), 1.5 * test::GameRun::kDt)
            << "held until 0.8 s after the last light";
        EXPECT_EQ(run.sounds("MemoryTileLight") - bellsBefore, int(lights.size()))
            << "a bell for every light";
        // Each light must touch the one before it, diagonals included, or the player could not
        // follow the path in the order shown.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_TRUE(run.neighbours(shown[i - 1], shown[i])) << shown[i - 1] << " to " << shown[i];

        const int resets = run.count("reset");
        // This is the shortest way over the lit tiles, found by a breadth-first search, so it may
        // leave some of them out and need not follow the lighting order.
        const Path way = run.wayAcross(lights, side.sideA);
        ASSERT_FALSE(way.empty());
        for (int t : way) {
            const glm::vec3 c = run.tile(t).position();
            ASSERT_TRUE(run.walkTo({c.x, 0, c.z})) << "to tile " << t;
        }
        const glm::vec3 last = run.tile(way.back()).position();
        ASSERT_TRUE(run.walkTo({last.x, 0, last.z + 3.5f}));
        EXPECT_EQ(run.count("reset"), resets) << "no wrong step on the way";
        // At least, not exactly: a straight walk between two centres may brush another lit tile,
        // which then greets the player as well.
        EXPECT_GE(run.count("stepped opened one"), int(way.size()))
            << "every tile of the way greets the step";
        EXPECT_GT(run.body().position().z, 32.5f) << "on the far bank";
        EXPECT_GT(run.body().position().y, 0.3f);
        EXPECT_TRUE(run.problems().empty()) << ::testing::PrintToString(run.problems());
    }
}

struct RetryCase {
    const char* name;
    bool sideA;
    float yaw;
};

TEST(MemoryBridgeRun, AWrongStepDrawsThePlayerInResetsEveryTileAndTheRetryTurnsTheCameraFirst) {
    for (const RetryCase& c : {RetryCase{"side A", true, 180}, RetryCase{"side B", false, 150}}) {
        SCOPED_TRACE(c.name);
        test::BridgeRun run;
        run.begin();
        walkOntoPad(run, c.sideA);
        const std::vector<test::Light> lights = run.watchThePath();
        const Path shown = tilesOf(lights);

        // The unlit tile of the near row closest to the pad: a choice a player could make.
        const glm::vec3 pad = run.padCentre(c.sideA);
        // The other side's tiles and the lit ones are left out, and the nearest of the rest by
        // ground distance is kept. It stays -1 if none is left, which the ASSERT after the loop
        // catches before it is used as an index.
        int wrong = -1;
        float best = 1e9f;
        for (int i = 0; i < run.tileCount(); ++i) {
            SceneObject& t = run.tile(i);
            if (t.getComponent<MB_Tiles>()->isTypeA != c.sideA) continue;
            if (std::find(shown.begin(), shown.end(), i) != shown.end()) continue;
            const float d = glm::distance(t.position() * glm::vec3(1, 0, 1), pad * glm::vec3(1, 0, 1));
            if (d < best) best = d, wrong = i;
        }
        ASSERT_GE(wrong, 0);
        const glm::vec3 centre = run.tile(wrong).position();
        // Both counters are read before the step, since the sound marks the moment of the fall and
        // the reset must be the only new one.
        const int thuds = run.sounds("MemoryWrongStep"), resets = run.count("reset");
        run.steer(centre - run.body().position());
        ASSERT_TRUE(run.runUntil([&] { return run.sounds("MemoryWrongStep") > thuds; }, 3));
        run.release();
        const double fellAt = run.now();
        const float startDistance = glm::distance(run.body().position() * glm::vec3(1, 0, 1), centre);
        // The reset isn't expected in the same instant as the sound, so two frames pass before the
        // tiles are checked.
        run.runFor(2 * test::GameRun::kDt);
        EXPECT_EQ(run.count("reset"), resets + 1);
        // All tiles are checked, not just the path's, because one wrong step closes both sides.
        for (int i = 0; i < run.tileCount(); ++i) {
            EXPECT_FALSE(run.tile(i).getComponent<MB_Tiles>()->isOpen) << "tile " << i;
            EXPECT_TRUE(run.tile(i).getComponent<Animator>()->getBool("isOver")) << "tile " << i;
        }
        run.runFor(0.8);
        // The pull is checked partway through the fall: from 1 m away at the step, the player must
        // be within 0.7 m about 0.8 s later.
        EXPECT_LT(glm::distance(run.body().position() * glm::vec3(1, 0, 1), centre), startDistance * 0.7f)
            << "drawn toward the tile's centre";

        SceneObject& startPoint = run.required(test::kArea + (c.sideA ? "StartA" : "StartB"));
        ASSERT_TRUE(run.runUntil(
            [&] { return glm::distance(run.body().position(), startPoint.position()) < 0.3f; }, 2));
        // A fall lasts 100 steps from the sound to the arrival at the start point, with three
        // steps allowed either way.
        EXPECT_NEAR(run.now() - fellAt, 100 * test::GameRun::kDt, 3 * test::GameRun::kDt);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped and a value near 1 means the player faces as the start point does.
        EXPECT_GT(std::abs(glm::dot(run.body().rotation(), startPoint.rotation())), 0.999f);

        // Put back onto the pad: the next try begins by itself, and on this side the camera now
        // turns to look over the bridge a second after arriving.
        const double back = run.now();
        SceneObject& anchor = *run.player().cameraAnchor;
        // The turn is bracketed: at 0.9 s after arrival the anchor must still be at 0, and at 1.15
        // s it must have reached the side's yaw.
        run.runUntil(back + 0.9);
        EXPECT_LT(headingGap(anchor.localEulerAngles().y, 0), 0.5f) << "not yet turned";
        run.runUntil(back + 1.15);
        EXPECT_LT(headingGap(anchor.localEulerAngles().y, c.yaw), 0.5f);
        // The anchor's yaw is relative to the player, so the view is also checked in world space.
        // With the height removed, a z above 0.95 means within about 18 degrees of north.
        const glm::vec3 view = run.required("Player/CameraAnchor/MainCamera").rotation() * glm::vec3(0, 0, 1);
        EXPECT_GT(glm::normalize(glm::vec3(view.x, 0, view.z)).z, 0.95f)
            << "the camera looks north over the bridge";
        // The stick has not been touched since the fall. The pad needs a little over 1.7 s, and
        // 1.15 + 1.0 = 2.15 s after arrival leaves enough room for it.
        EXPECT_TRUE(run.runUntil([&] { return run.player().pausePlayer; }, 1.0)) << "a new path is shown";
        EXPECT_TRUE(run.problems().empty()) << ::testing::PrintToString(run.problems());
    }
}

} // namespace
} // namespace lv
