// The fairy as a player sees it: it rides along, flies to a cube tapped on the screen, turns back
// when it touches an item and settles at its return point; taps on anything else do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "companion/FairyMovement.h"
#include "companion/FairySphere.h"
#include "companion/SphericalLerp.h"
#include "companion/world/GameWorld.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace lv::test {
namespace {

using State = FairyMovement::FairyState;

// Shared by the flight tests and by the FairyIgnores table. The members are public because the
// table's arrange functions are lambdas outside the class that call cube and box on the fixture.
class Fairy : public GameWorld {
public:
    PlayerControl* player = nullptr;
    FairyMovement* fairy = nullptr;

    // The player stands to the left of the camera's line of sight; the cube lies straight ahead.
    void SetUp() override {
        ground();
        player = &makePlayer({-2, 0.5f, 0});
        SceneObject* camera = engine.createObject("MainCamera");
        camera->setTag("MainCamera");
        camera->setPosition({0, 0.3f, -6});
        camera->addComponent<Camera>();
        spawn("Fairy", {-2.4f, 1.3f, -0.2f});
        // The fairy is reached through FairyMovement::Instance, so the spawned object gets two
        // frames before it is read. If it is still null, the fatal assertion in SetUp keeps the
        // test body from running.
        frames(2);
        fairy = FairyMovement::Instance.get();
        ASSERT_NE(fairy, nullptr);
    }
    SceneObject& cube(const std::string& name, const glm::vec3& at) {
        SceneObject& c = spawn("ItemCube", at, name);
        frames(20); // let it settle on the ground
        return c;
    }
    // Press and release fall in separate frames, so the game gets to see both. A tap therefore
    // costs two frames, and positions meant as "before" must be read before calling it.
    void tap(glm::vec2 at) {
        services.input->touchDown(0, at.x, at.y);
        frames(1);
        services.input->touchUp(0, at.x, at.y);
        frames(1);
    }
    // The middle of a 1280 x 720 screen looks straight along the camera's axis: from (0, 0.3, -6)
    // the ray stays at height 0.3 and meets a cube resting at (0, 0.25, 4).
    void tapCentre() { tap({640, 360}); }
    SceneObject& dureza() const { return *player->object().findChild("Dureza"); }
    float distanceTo(const SceneObject& o) const {
        return glm::distance(fairy->object().position(), o.position());
    }
};

// The offset to the player is compared, not the position itself, so the check holds wherever the
// player is moved to.
TEST_F(Fairy, RidesAlongWithThePlayerWhileIdle) {
    EXPECT_EQ(fairy->object().parent(), &dureza());
    const glm::vec3 offset = fairy->object().position() - player->object().position();
    player->object().setPosition(player->object().position() + glm::vec3(3, 0, 1));
    frames(3);
    EXPECT_LT(glm::distance(fairy->object().position() - player->object().position(), offset), 1e-4f);
    EXPECT_LT(glm::distance(fairy->returnPosition->position(), fairy->object().position()), 1e-4f)
        << "the return point keeps to the idle fairy";
}

TEST_F(Fairy, FliesToTheTappedCubeAndBackWithoutTouchingIt) {
    SceneObject& target = cube("CubeA", {0, 0.25f, 4});
    const glm::vec3 cubeAt = target.position();
    // Read before the tap, since the fairy may already have moved by the time tapCentre returns.
    const glm::vec3 setOff = fairy->object().position();
    tapCentre();
    ASSERT_EQ(fairy->fState, State::Action);
    EXPECT_LT(glm::distance(fairy->targetPosition, cubeAt), 1e-4f);

    // The player walks on meanwhile; the return point stays where the fairy set off.
    player->object().setPosition(player->object().position() + glm::vec3(0, 0, 1));
    ASSERT_TRUE(framesUntil([&] { return fairy->fState == State::ActionReturn; }, 300));
    // The distance is between centres. For a half-metre cube the corner lies 0.25 * sqrt(3) = 0.43
    // from its centre; with the 0.2 glow that makes 0.63, and the rest of the 0.9 is slack.
    EXPECT_LT(distanceTo(target), 0.9f) << "touching: the fairy's 0.2 m glow meets the cube's corner";
    // Having no parent in flight is what keeps the player's walk from dragging the fairy along.
    EXPECT_EQ(fairy->object().parent(), nullptr);
    EXPECT_LT(glm::distance(fairy->returnPosition->position(), setOff), 1e-4f);

    ASSERT_TRUE(framesUntil([&] { return fairy->fState == State::Idle; }, 300));
    EXPECT_LT(glm::distance(fairy->object().position(), setOff), 0.5f);
    // The parent is looked at one frame after the state turns Idle, which leaves time for the
    // fairy to be hung from the player again.
    frames(1);
    EXPECT_EQ(fairy->object().parent(), &dureza()) << "idle again, it hangs from the player where it is";
    EXPECT_FALSE(fairy->onGo);
    EXPECT_LT(glm::distance(target.position(), cubeAt), 0.01f) << "the flight never moves the item";
}

// The button is never released here: the press alone is enough to send the fairy.
TEST_F(Fairy, AMouseClickSendsItToo) {
    cube("CubeA", {0, 0.25f, 4});
    services.input->mouseMove(640, 360);
    services.input->mouseButton(0, true);
    frames(1);
    EXPECT_EQ(fairy->fState, State::Action);
}

// With the player at z = 3, the ray from z = -6 to the cube at z = 4 has to pass through the
// player's body and through the sensor of radius 1.5, which reaches over the cube as well.
TEST_F(Fairy, ACubeSeenThroughThePlayersOwnVolumesCanBeChosen) {
    // The player stands between the camera and the cube, its item sensor around both.
    player->object().setPosition({0, 0.5f, 3});
    addItemSensor(*player, 1.5f);
    cube("CubeA", {0, 0.25f, 4});
    tapCentre();
    EXPECT_EQ(fairy->fState, State::Action);
}

// CubeB stands 1.5 to the side, so it does not block the first tap at the centre. The second tap
// is a valid choice in itself and is refused only because a flight is under way.
TEST_F(Fairy, TapsDuringAFlightAreIgnored) {
    SceneObject& first = cube("CubeA", {0, 0.25f, 4});
    cube("CubeB", {1.5f, 0.25f, 2});
    tapCentre();
    ASSERT_EQ(fairy->fState, State::Action);
    // Where CubeB shows on the screen.
    const glm::vec3 b = Camera::main(engine)->worldToScreenPoint({1.5f, 0.25f, 2}, {1280, 720});
    tap({b.x, b.y});
    EXPECT_LT(glm::distance(fairy->targetPosition, first.position()), 1e-4f);
}

// The flight aims at the position stored when the cube was tapped, so it survives the cube's
// removal. With nothing left to touch there, the state stays at Action and no way back begins.
TEST_F(Fairy, AnItemRemovedBeforeItIsReachedLeavesTheFairyHoveringAtItsPlace) {
    SceneObject& target = cube("CubeA", {0, 0.25f, 4});
    const glm::vec3 cubeAt = target.position();
    tapCentre();
    engine.destroy(&target);
    seconds(5);
    EXPECT_EQ(fairy->fState, State::Action);
    EXPECT_LT(glm::distance(fairy->object().position(), cubeAt), 0.05f);
}

// The stray volume spans z from 1.8 to 2.2 and x from -4 to 2. A flight from (-2.4, 1.3, -0.2) to
// (0, 0.25, 4) must cross it before it gets to the cube.
TEST_F(Fairy, AReturnPointMetOnTheWayOutIsIgnored) {
    cube("CubeA", {0, 0.25f, 4});
    // A second return volume across the whole way out, on the layer that tap rays pass through.
    SceneObject& stray = box("StrayReturn", {-1, 0.8f, 2}, {6, 3, 0.4f}, true);
    stray.setTag("Return");
    stray.setLayer(kIgnoreRaycastLayer);
    tapCentre();
    ASSERT_EQ(fairy->fState, State::Action);
    // The wait ends on any change from Action. If the stray volume ended the flight, the state
    // found here would be Idle and the next check would fail, whereas waiting for ActionReturn
    // would hide which change came first.
    ASSERT_TRUE(framesUntil([&] { return fairy->fState != State::Action; }, 300));
    EXPECT_EQ(fairy->fState, State::ActionReturn) << "it went on to the cube";
}

// The cube is spawned well away, made kinematic so that it cannot fall, and then placed on the
// fairy. The contact thus comes to the fairy without any tap.
TEST_F(Fairy, AnIdleFairyThatTouchesAnItemFliesBackToWhereItWas) {
    const glm::vec3 was = fairy->object().position();
    SceneObject& nudged = cube("CubeA", {4, 0.25f, 4});
    nudged.getComponent<Rigidbody>()->isKinematic = true;
    nudged.setPosition(was);
    ASSERT_TRUE(framesUntil([&] { return fairy->fState == State::ActionReturn; }, 10));
    // It no longer rides along: the player walking away leaves it behind.
    player->object().setPosition(player->object().position() + glm::vec3(2, 0, 0));
    frames(2);
    EXPECT_EQ(fairy->object().parent(), nullptr);
    EXPECT_LT(glm::distance(fairy->returnPosition->position(), was), 0.1f);
}

// Taps that must leave the fairy where it is.
struct IdleTap {
    const char* name;
    std::function<void(Fairy&)> arrange; // builds what the tap meets
    glm::vec2 at;
};

class FairyIgnores : public Fairy, public ::testing::WithParamInterface<IdleTap> {};

// Ten frames pass after the tap, so a flight that started late would still show in the state, in
// onGo or as a movement above 1e-4.
TEST_P(FairyIgnores, TheTap) {
    GetParam().arrange(*this);
    const glm::vec3 before = fairy->object().position();
    tap(GetParam().at);
    frames(10);
    EXPECT_EQ(fairy->fState, State::Idle);
    EXPECT_FALSE(fairy->onGo);
    EXPECT_LT(glm::distance(fairy->object().position(), before), 1e-4f);
}

// Screen y counts upwards, so 700 of 720 is near the top edge, above the cube. The far cube is 110
// + 6 = 116 from the camera, past the limit of 100. The wall at z = 1 stands between the camera at
// z = -6 and the cube at z = 4 and covers the ray's height of 0.3.
INSTANTIATE_TEST_SUITE_P(Table, FairyIgnores,
                         ::testing::Values(IdleTap{"SomethingThatIsNoItem",
                                                   [](Fairy& f) {
                                                       f.box("Rock", {0, 0.5f, 4}, {1, 1, 1});
                                                   },
                                                   {640, 360}},
                                           IdleTap{"TheEmptySky",
                                                   [](Fairy& f) {
                                                       f.cube("CubeA", {0, 0.25f, 4});
                                                   },
                                                   {640, 700}},
                                           IdleTap{"AnItemBeyondOneHundredMetres",
                                                   [](Fairy& f) {
                                                       f.cube("FarCube", {0, 0.25f, 110});
                                                   },
                                                   {640, 360}},
                                           IdleTap{"AnItemBehindAWall",
                                                   [](Fairy& f) {
                                                       f.cube("CubeA", {0, 0.25f, 4});
                                                       f.box("Wall", {0, 0.5f, 1}, {3, 2, 0.2f});
                                                   },
                                                   {640, 360}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Finger 0 stays down throughout, so finger 1 makes a complete tap on the cube as a second finger.
// The same tap by finger 0 would send the fairy off.
TEST_F(Fairy, OnlyTheFirstFingerCounts) {
    cube("CubeA", {0, 0.25f, 4});
    services.input->touchDown(0, 640, 700); // held on the sky
    frames(1);
    services.input->touchDown(1, 640, 360);
    frames(1);
    services.input->touchUp(1, 640, 360);
    frames(2);
    EXPECT_EQ(fairy->fState, State::Idle);
}

struct SlerpCase {
    const char* name;
    glm::vec3 from, to;
    float t;
    glm::vec3 expected;
};

class SphericalLerpCases : public ::testing::TestWithParam<SlerpCase> {};

// Direction and length are interpolated separately, which is why the results differ from a plain
// mix of the two vectors.
TEST_P(SphericalLerpCases, TurnsTheDirectionAndMovesTheLength) {
    const SlerpCase& c = GetParam();
    const glm::vec3 got = sphericalLerp(c.from, c.to, c.t);
    EXPECT_LT(glm::distance(got, c.expected), 1e-4f) << got.x << " " << got.y << " " << got.z;
}

// With equal directions only the length changes: 1 + (3 - 1) * 0.25 = 1.5. Factors outside 0 to 1
// are clamped, so 7 gives the end and -1 the start. A zero vector has no direction to turn from,
// so that case is a straight mix: 4 * 0.25 = 1.
INSTANTIATE_TEST_SUITE_P(
    Table, SphericalLerpCases,
    ::testing::Values(
        // A quarter turn halfway: 45 degrees round, length halfway from 2 to 4.
        SlerpCase{
            "HalfwayRoundACorner", {2, 0, 0}, {0, 4, 0}, 0.5f, glm::vec3(0.70710678f, 0.70710678f, 0) * 3.0f},
        SlerpCase{"SameDirectionOnlyTheLength", {1, 0, 0}, {3, 0, 0}, 0.25f, {1.5f, 0, 0}},
        SlerpCase{"FactorAboveOneIsTheEnd", {1, 2, 3}, {-3, 1, 2}, 7.0f, {-3, 1, 2}},
        SlerpCase{"NegativeFactorIsTheStart", {1, 2, 3}, {-3, 1, 2}, -1.0f, {1, 2, 3}},
        SlerpCase{"FromTheOriginItIsAStraightLine", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opposite vectors leave the plane of the turn undefined, and any perpendicular direction is a
// valid midpoint. The test therefore checks the length and z = 0 but leaves x and y open.
TEST(SphericalLerp, OppositeDirectionsStillTurnHalfwayRound) {
    const glm::vec3 mid = sphericalLerp({0, 0, 2}, {0, 0, -2}, 0.5f);
    EXPECT_NEAR(glm::length(mid), 2.0f, 1e-4f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-4f) << "a quarter of the way round, at right angles to both";
}

using FairySphereSpin = GameWorld;

TEST_F(FairySphereSpin, TumblesAtASpeedDrawnFromTenToTwentyNineEveryFrame) {
    auto* sphere = engine.createObject("Sparkle")->addComponent<FairySphere>();
    // The starting values lie outside the possible results, so the first frame replaces them.
    int lowest = 1000, highest = -1000;
    float smallestTurn = 360, largestTurn = 0;
    // The exact ends 10 and 29 are expected below, so there must be enough draws to hit both. With
    // 20 equally likely values, missing one of them 2000 times has a chance of 0.95^2000,
    // practically zero.
    for (int i = 0; i < 2000; ++i) {
        const glm::quat before = sphere->object().localRotation();
        frames(1);
        lowest = std::min(lowest, int(sphere->rotateSpeed));
        highest = std::max(highest, int(sphere->rotateSpeed));
        // The inverse of the old rotation times the new one leaves just this frame's turn,
        // whatever the sphere has accumulated so far.
        const float turn = glm::degrees(glm::angle(glm::inverse(before) * sphere->object().localRotation()));
        smallestTurn = std::min(smallestTurn, turn);
        largestTurn = std::max(largestTurn, turn);
    }
    EXPECT_EQ(lowest, 10);
    EXPECT_EQ(highest, 29);
    // Each axis turns 1 to 2 times the speed: at 60 frames a second, about 0.29 to 1.7 degrees.
    EXPECT_GT(smallestTurn, 0.25f);
    // Three axes turning together multiply the angle by about sqrt(3): at the least 10 / 60 * 1.73
    // = 0.29 degrees, at the most 2 * 29 / 60 * 1.73 = 1.67. The bounds sit just outside these.
    EXPECT_LT(largestTurn, 1.75f);
}

} // namespace
} // namespace lv::test
