/*
 * Checks how clips play by running whole engine frames and then looking at the scene: which events
 * were called, and where tracks and root motion left the objects. Each test writes its clips and
 * one-state controllers first and attaches an animator only afterwards, because content lists a
 * folder once. Time moves only through the fixed frame steps, mostly binary fractions such as
 * 0.25, so many results can be compared exactly. Tests that loop over cases share one engine, so
 * each case switches its object off when done.
 */
#include <glm/gtc/epsilon.hpp>

#include "AnimationFixture.h"
#include "platform/core/Euler.h"

namespace lv::test {
namespace {

using ::testing::ElementsAre;

class ClipPlaybackTest : public AnimationFixture {};

struct EventCase {
    const char* what;
    const char* clip;
    double dt;
    std::vector<std::pair<int, size_t>> callsAfterFrames; // (frames run so far, calls expected)
};

TEST_F(ClipPlaybackTest, EventsRunOncePerPassAtTheirTime) {
    // With steps of 0.125 an event at 0.3 is still ahead after two frames (0.25) and passed after
    // three (0.375); twelve frames run beyond the end without repeating it. A step of 0.3 passes
    // 0.1 and 0.2 together and must call both. The looping clip of 0.125 is played twice in each
    // step of 0.25, giving 2 calls after one frame and 8 after four.
    const std::vector<EventCase> cases = {
        {"at its time",
         R"({"duration": 1, "events": [{"time": 0.3, "operation": "Ping"}]})",
         0.125,
         {{2, 0}, {3, 1}, {12, 1}}},
        {"a frame jumping over two",
         R"({"duration": 1, "events": [{"time": 0.1, "operation": "Ping"},
             {"time": 0.2, "operation": "Ping"}]})",
         0.3,
         {{1, 2}, {4, 2}}},
        {"at time 0, in the first frame",
         R"({"duration": 1, "events": [{"time": 0, "operation": "Ping"}]})",
         0.125,
         {{1, 1}, {9, 1}}},
        {"at the end of a clip that does not loop",
         R"({"duration": 0.5, "events": [{"time": 0.5,
             "operation": "Ping"}]})",
         0.125,
         {{3, 0}, {4, 1}, {10, 1}}},
        {"each loop, several loops in one frame",
         R"({"duration": 0.125, "loop": true,
             "events": [{"time": 0.0625, "operation": "Ping"}]})",
         0.25,
         {{1, 2}, {4, 8}}},
    };
    // All files are written in a loop of their own, since the first animator of the second loop
    // makes content list the folders.
    for (size_t i = 0; i < cases.size(); ++i) {
        clip("Clip" + std::to_string(i), cases[i].clip);
        playing("Ctl" + std::to_string(i), "Clip" + std::to_string(i));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        SceneObject* o = engine.createObject("Walker" + std::to_string(i));
        auto* counter = o->addComponent<EventCounter>();
        animator(o, "Ctl" + std::to_string(i));
        int ran = 0;
        for (const auto& [after, calls] : cases[i].callsAfterFrames) {
            // The frame counts are running totals, so only the difference is run: 2, 3 and 12
            // become 2, 1 and 9 frames.
            frames(after - ran, cases[i].dt);
            ran = after;
            EXPECT_EQ(counter->calls.size(), calls) << "after " << after << " frames";
        }
        o->setActive(false); // the next case's frames must not advance this one
    }
}

TEST_F(ClipPlaybackTest, EventsCallEveryComponentWithTheOperationAndWarnOnceWithoutOne) {
    clip("Steps", R"({"duration": 0.25, "loop": true, "events": [{"time": 0, "operation": "Pong"},
        {"time": 0.1, "operation": "Missing"}]})");
    playing("Walk", "Steps");
    SceneObject* o = engine.createObject("Walker");
    auto* first = o->addComponent<EventCounter>();
    auto* second = o->addComponent<EventCounter>();
    animator(o, "Walk");
    frames(4, 0.25);
    // Each frame is exactly one pass of the clip. The fourth ends at the point where a fifth pass
    // would begin, and the event at time 0 of that pass is not called yet, hence four calls and
    // not five.
    EXPECT_THAT(first->calls, ElementsAre("Pong", "Pong", "Pong", "Pong"));
    EXPECT_EQ(second->calls.size(), 4u);
    // The event without a receiver is passed in all four loops but logged once, so a looping clip
    // does not fill the log.
    EXPECT_EQ(linesContaining(LogLevel::Warning, "'Missing'"), 1);
}

TEST_F(ClipPlaybackTest, KeysReachNamedDescendantsAndColourTargets) {
    // Paths start at the animator's object, so "Model/Body" is the grandchild of Lamp and Lamp
    // itself is not named.
    clip("Glow", R"({"duration": 1, "tracks": [
        {"path": "Model/Body", "property": "colour", "keys": [{"time": 0, "value": "#FF0000"},
                                                              {"time": 1, "value": [0, 0, 1, 0]}]},
        {"path": "Model", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                           {"time": 1, "value": [0, 4, 0]}]},
        {"path": "Model", "property": "scale", "interpolation": "step",
         "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.75, "value": [2, 2, 2]}]}]})");
    playing("Lamp", "Glow");
    SceneObject* lamp = engine.createObject("Lamp");
    SceneObject* model = engine.createObject("Model", lamp);
    auto* probe = engine.createObject("Body", model)->addComponent<TintProbe>();
    animator(lamp, "Lamp");
    frames(2, 0.25);
    ASSERT_FALSE(probe->colours.empty());
    // Halfway between opaque red (1, 0, 0, 1) and (0, 0, 1, 0). The hex form has no alpha digits
    // and counts as alpha 1, which gives 0.5 here.
    EXPECT_EQ(probe->colours.back(), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(model->localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(model->localScale(), glm::vec3(1)); // a step key holds until the next key's time
    // This frame reaches 0.75 exactly, and a step key already applies at its own time.
    frames(1, 0.25);
    EXPECT_EQ(model->localScale(), glm::vec3(2));
}

TEST_F(ClipPlaybackTest, SwitchingTheAnimatorOffFreezesItWhereItIs) {
    clip("Slide", R"({"duration": 1, "tracks": [{"property": "position",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}]})");
    playing("Slider", "Slide");
    SceneObject* o = engine.createObject("Box");
    Animator* a = animator(o, "Slider");
    frames(1, 0.25);
    a->setEnabled(false);
    frames(2, 0.25);
    EXPECT_EQ(o->localPosition().x, 0.25f);
    EXPECT_EQ(a->normalizedTime(), 0.25);
    a->setEnabled(true);
    // Playback goes on from 0.25 to 0.5. The half second that passed while the animator was off is
    // not made up, or the box would be at its end.
    frames(1, 0.25);
    EXPECT_EQ(o->localPosition().x, 0.5f);
}

// Compares each component within 0.0001, because turning a vector by an angle leaves small
// rounding errors that an exact comparison would fail on.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(ClipPlaybackTest, RootMotionMovesTheObjectByTheClipsDistanceAlongItsOwnFacing) {
    clip("Walk", R"({"duration": 1, "tracks": [{"property": "position",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 2]}]}]})");
    clip("Stroll", R"({"duration": 1, "loop": true, "tracks": [{"property": "position",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 2]}]}]})");
    playing("Walker", "Walk");
    playing("Stroller", "Stroll");
    struct Case {
        const char* controller;
        int frames;
        float distance;
    };
    // The clip covers 2 units in one second. Two frames are half of it, so 1; eight frames last
    // two seconds, but the clip stops at its end, so 2; ten frames of the looping clip are 2.5
    // passes, so 5. The jump back to the first key at each loop must not pull the object back.
    for (const Case& c : {Case{"Walker", 2, 1}, Case{"Walker", 8, 2}, Case{"Stroller", 10, 5}}) {
        SCOPED_TRACE(std::string(c.controller) + " for " + std::to_string(c.frames) + " frames");
        SceneObject* o = engine.createObject("Mover");
        // A start away from the origin and a quarter turn make the clip's z axis differ from the
        // world's, so motion along the wrong axis or from the wrong origin would show.
        o->setPosition({1, 0, 3});
        o->setEulerAngles({0, 90, 0});
        const glm::vec3 start = o->position(), facing = o->forward();
        Animator* a = animator(o, c.controller);
        a->applyRootMotion = true;
        frames(c.frames, 0.25);
        EXPECT_TRUE(near(o->position(), start + facing * c.distance));
        EXPECT_TRUE(near(o->forward(), facing));
        o->setActive(false);
    }
}

TEST_F(ClipPlaybackTest, RootMotionTurnsTheObjectAndWithoutItTheRootCurvesSetThePlacement) {
    clip("Turn", R"({"duration": 1, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]},
        {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 1]}]}]})");
    playing("Turner", "Turn");
    SceneObject* moved = engine.createObject("Moved");
    moved->setPosition({5, 0, 0});
    // Taken before any frame runs, because right() changes as the object turns. After a 90 degree
    // turn about y, the new forward is this old right.
    const glm::vec3 right = moved->right();
    animator(moved, "Turner")->applyRootMotion = true;
    SceneObject* posed = engine.createObject("Posed");
    posed->setPosition({5, 0, 0});
    animator(posed, "Turner");
    frames(4, 0.25);
    EXPECT_TRUE(near(moved->forward(), right));
    // Only a lower bound, since the object turns while it moves and its path bends. A quarter
    // circle of length 1 would end about 0.9 from the start, and the exact point depends on the
    // frame steps.
    EXPECT_GT(glm::length(moved->position() - glm::vec3(5, 0, 0)), 0.5f);
    // Without root motion the curve's last key is the placement itself, so the start at x = 5 is
    // overwritten and not added to.
    EXPECT_TRUE(near(posed->localPosition(), {0, 0, 1}));
    EXPECT_TRUE(near(posed->forward(), right));
}

} // namespace
} // namespace lv::test
