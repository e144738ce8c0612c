/*
 * Drives small state machines, written as controller JSON, with frames of 0.25 s and checks which
 * state each animator ends up in. A test writes the controller, creates an object with an
 * animator, sets parameters from outside, runs frames and reads the state back. The frame length
 * and the times in the JSON are exact in binary, so the results can be compared without a wide
 * tolerance.
 */
#include <functional>

#include "AnimationFixture.h"

namespace lv::test {
namespace {

class TransitionTest : public AnimationFixture {};

// A fragment without its outer braces, spliced into each case's controller. The defaults equal the
// thresholds used below (speed 0.5, count 2), so a case that sets nothing tests the boundary,
// where neither greater nor less holds.
const char* kParameters = R"("parameters": [
    {"name": "flag", "type": "bool"}, {"name": "speed", "type": "float", "default": 0.5},
    {"name": "count", "type": "int", "default": 2}, {"name": "go", "type": "trigger"}])";

struct ConditionCase {
    const char* condition;
    std::function<void(Animator&)> set;
    bool fires;
};

TEST_F(TransitionTest, EachConditionKindFiresOnlyWhenItHolds) {
    const std::vector<ConditionCase> cases = {
        {R"({"parameter": "flag", "is": true})", [](Animator& a) { a.setBool("flag", true); }, true},
        {R"({"parameter": "flag", "is": true})", [](Animator&) {}, false},
        {R"({"parameter": "flag", "is": false})", [](Animator&) {}, true},
        {R"({"parameter": "flag", "is": false})", [](Animator& a) { a.setBool("flag", true); }, false},
        {R"({"parameter": "speed", "greater": 0.5})", [](Animator& a) { a.setFloat("speed", 0.6f); }, true},
        {R"({"parameter": "speed", "greater": 0.5})", [](Animator&) {}, false}, // equal is not greater
        {R"({"parameter": "speed", "less": 0.5})", [](Animator& a) { a.setFloat("speed", 0.4f); }, true},
        {R"({"parameter": "speed", "less": 0.5})", [](Animator&) {}, false},
        {R"({"parameter": "count", "equals": 2})", [](Animator&) {}, true},
        {R"({"parameter": "count", "equals": 2})", [](Animator& a) { a.setInteger("count", 3); }, false},
        {R"({"parameter": "count", "greater": 2})", [](Animator& a) { a.setInteger("count", 3); }, true},
        {R"({"parameter": "count", "greater": 2})", [](Animator&) {}, false},
        {R"({"parameter": "count", "less": 2})", [](Animator& a) { a.setInteger("count", 1); }, true},
        {R"({"parameter": "count", "less": 2})", [](Animator&) {}, false},
        {R"({"parameter": "go"})", [](Animator& a) { a.setTrigger("go"); }, true},
        {R"({"parameter": "go"})", [](Animator&) {}, false},
    };
    // Every row becomes its own controller, and the suffix closes the brackets that the literals
    // before it opened. No start state is named; the test counts on the first one listed, A.
    for (size_t i = 0; i < cases.size(); ++i)
        controller("Case" + std::to_string(i), std::string("{") + kParameters +
                                                   R"(, "states": [{"name": "A"}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "conditions": [)" +
                                                   cases[i].condition + "]}]}");
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].condition);
        Animator* a = animator(engine.createObject("Case" + std::to_string(i)), "Case" + std::to_string(i));
        cases[i].set(*a);
        frames(2, 0.25);
        EXPECT_EQ(a->currentStateName(), cases[i].fires ? "B" : "A");
    }
    // A setter with a wrong name or type would be refused with a warning, and a row that expects A
    // would then pass without testing its condition.
    EXPECT_EQ(linesContaining(LogLevel::Warning, "parameter"), 0);
}

TEST_F(TransitionTest, ATriggerIsUsedUpByTheTransitionItFires) {
    // Back in Idle, a trigger still set would fire again at once.
    controller("Jumper", R"({"parameters": [{"name": "jump", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Jump"}],
        "transitions": [{"from": "*", "to": "Jump", "conditions": [{"parameter": "jump"}]},
                        {"from": "Jump", "to": "Idle", "exitTime": 1}]})");
    Animator* a = animator(engine.createObject("Player"), "Jumper");
    a->setTrigger("jump");
    int jumpsEntered = 0;
    bool wasJumping = false;
    // Sixteen frames make 4 s, time for Jump to end and for a leftover trigger to fire again.
    for (int i = 0; i < 16; ++i) {
        engine.runFrame(0.25);
        // Adds 1 only in a frame where Jump is active and was not in the frame before, so a long
        // jump still counts once.
        jumpsEntered += a->isInState("Jump") && !wasJumping;
        wasJumping = a->isInState("Jump");
    }
    EXPECT_EQ(jumpsEntered, 1);
    EXPECT_TRUE(a->isInState("Idle"));
}

TEST_F(TransitionTest, AnUnusedTriggerWaitsUntilATransitionTakesItOrItIsReset) {
    controller("Steps",
               R"({"parameters": [{"name": "ready", "type": "bool"}, {"name": "go", "type": "trigger"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "ready", "is": true}]},
                        {"from": "B", "to": "C", "conditions": [{"parameter": "go"}]}]})");
    Animator* kept = animator(engine.createObject("Kept"), "Steps");
    Animator* reset = animator(engine.createObject("Reset"), "Steps");
    for (Animator* a : {kept, reset})
        a->setTrigger("go");
    // Nothing leaves A on `go` alone, so the trigger stays set through these frames in both
    // animators.
    frames(3, 0.25);
    EXPECT_TRUE(kept->isInState("A"));
    reset->resetTrigger("go");
    for (Animator* a : {kept, reset})
        a->setBool("ready", true);
    // Two frames leave room for both steps. With `go` still set, A leads to B and on to C; after
    // the reset the second step has nothing to fire it.
    frames(2, 0.25);
    EXPECT_TRUE(kept->isInState("C"));
    EXPECT_TRUE(reset->isInState("B"));
}

TEST_F(TransitionTest, ExitTimeHoldsATransitionUntilTheStateHasPlayedThatFar) {
    clip("Second", R"({"duration": 1, "loop": true})");
    // `flag` is true from the start, so the exit time is all that holds the transition back. The
    // clip lasts 1 s: the first frame reaches 0.25, short of 0.5, and the second reaches it.
    controller("Timed", R"({"parameters": [{"name": "flag", "type": "bool", "default": true}],
        "states": [{"name": "A", "clip": "Second"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "exitTime": 0.5,
                         "conditions": [{"parameter": "flag", "is": true}]}]})");
    Animator* a = animator(engine.createObject("Door"), "Timed");
    engine.runFrame(0.25);
    EXPECT_TRUE(a->isInState("A"));
    EXPECT_DOUBLE_EQ(a->normalizedTime(), 0.25);
    engine.runFrame(0.25);
    EXPECT_TRUE(a->isInState("B"));
    // B starts at zero; it gets no part of the frame that entered it.
    EXPECT_DOUBLE_EQ(a->normalizedTime(), 0);
}

TEST_F(TransitionTest, ABlendMixesTheTwoStatesOverItsDuration) {
    clip("Left", R"({"duration": 1, "loop": true, "tracks": [{"property": "position",
        "keys": [{"time": 0, "value": [0, 0, 0]}]}]})");
    clip("Right", R"({"duration": 1, "loop": true, "tracks": [{"property": "position",
        "keys": [{"time": 0, "value": [10, 0, 0]}]}]})");
    controller("Fade", R"({"parameters": [{"name": "go", "type": "trigger"}],
        "states": [{"name": "L", "clip": "Left"}, {"name": "R", "clip": "Right"}],
        "transitions": [{"from": "L", "to": "R", "blend": 0.5, "conditions": [{"parameter": "go"}]}]})");
    SceneObject* o = engine.createObject("Box");
    Animator* a = animator(o, "Fade");
    engine.runFrame(0.25);
    a->setTrigger("go");
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        engine.runFrame(0.25);
        xs.push_back(o->localPosition().x);
    }
    EXPECT_TRUE(a->isInState("R"));
    // With a blend of 0.5 s and frames of 0.25 s, the weight of R is 0 in the frame that fires,
    // then 0.5 and 1: x goes 0, 5, 10 and stays there.
    EXPECT_THAT(xs, ::testing::ElementsAre(0.0f, 5.0f, 10.0f, 10.0f));
}

} // namespace
} // namespace lv::test
