/*
 * Checks sequences, the coroutines that components start and the engine resumes frame by frame,
 * and delayed calls made with invoke. Stepper notes the frame number at each step, so a test can
 * compare exactly when a sequence ran. The shared fixture owns one engine with one Stepper and
 * advances it in steps of 1/60 s; frame 0 is the time before the first runFrame. Around this the
 * tests cover stopping by name, switching off, destruction and errors in a wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"

using namespace lv;
using namespace lv::test;

namespace {

// Records the frame number at each step of its sequences.
class Stepper : public Component {
public:
    std::vector<uint64_t> steps;
    uint64_t frameNow() const { return engine().time().frame; }

    Sequence scaled(double s) {
        steps.push_back(frameNow());
        co_await waitSeconds(s);
        steps.push_back(frameNow());
    }
    Sequence real(double s) {
        steps.push_back(frameNow());
        co_await waitRealSeconds(s);
        steps.push_back(frameNow());
    }
    // Notes n frames in a row, beginning with the one it is started in: ticks(3) started at frame
    // 0 gives 0, 1, 2 and then ends at frame 3 without another entry.
    Sequence ticks(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back(frameNow());
            co_await nextFrame();
        }
    }
    // Stops every sequence of its own name, itself included, after its first wait.
    Sequence stopsItsOwnName() {
        steps.push_back(frameNow());
        co_await nextFrame();
        // Works only if the caller started this sequence under the name "loop".
        stopSequences("loop");
        steps.push_back(frameNow()); // runs: stopping takes effect at the next wait
        co_await nextFrame();
        // A marker value no frame count here reaches; it shows up only if the sequence survives
        // its own stop.
        steps.push_back(999);
    }
};

struct Sequences : ::testing::Test {
    Engine e;
    // Members are initialised in the order they are declared, so e has to stand before s. The
    // engine owns the component; s is just a pointer to it.
    Stepper* s = e.createObject("S")->addComponent<Stepper>();
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.runFrame(kFrame);
    }
};

} // namespace

TEST_F(Sequences, FirstStepRunsInsideTheStartingCall) {
    s->startSequence("a", s->scaled(1));
    ASSERT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(s->steps[0], 0u);
    EXPECT_TRUE(s->isSequenceRunning("a"));
}

TEST_F(Sequences, ScaledWaitResumesAtTheFirstFrameItsTimeHasPassed) {
    frames(1);
    s->startSequence("a", s->scaled(0.5));
    frames(40);
    // Started at t = 1/60; 0.5 s later is frame 31 (t = 31/60).
    EXPECT_EQ(s->steps, (std::vector<uint64_t>{1, 31}));
    EXPECT_FALSE(s->isSequenceRunning("a"));
}

// Without the minimum of one frame, a loop around a zero wait would never give control back to the
// engine.
TEST_F(Sequences, ZeroWaitStillTakesOneFrame) {
    frames(1);
    s->startSequence(s->scaled(0));
    frames(3);
    EXPECT_EQ(s->steps, (std::vector<uint64_t>{1, 2}));
}

TEST_F(Sequences, ScaledWaitHoldsAtTimeScaleZeroRealWaitDoesNot) {
    Stepper* other = e.createObject("R")->addComponent<Stepper>();
    s->startSequence(s->scaled(0.1));
    other->startSequence(other->real(0.1));
    e.setTimeScale(0);
    frames(60);
    EXPECT_EQ(s->steps.size(), 1u) << "held while paused";
    // 0.1 s is six frames, and real time keeps counting while the scale is zero.
    EXPECT_EQ(other->steps, (std::vector<uint64_t>{0, 6}));
    e.setTimeScale(1);
    frames(6);
    // The 60 paused frames add nothing to scaled time, so the six frames after them make up the
    // whole 0.1 s: 60 + 6 = 66.
    EXPECT_EQ(s->steps, (std::vector<uint64_t>{0, 66}));
}

TEST_F(Sequences, StopByNameEndsOnlyThatName) {
    s->startSequence("loop", s->ticks(100));
    s->startSequence("other", s->ticks(3));
    frames(2);
    // Called between frames, after both sequences have noted frame 2.
    s->stopSequences("loop");
    frames(5);
    EXPECT_FALSE(s->isSequenceRunning("loop"));
    // loop: frames 0,1,2; other: frames 0,1,2 -> each frame once per sequence until loop stopped.
    EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), 2u), 2);
    EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), 3u), 0) << "other ran 3 steps, loop was stopped";
}

TEST_F(Sequences, ASequenceMayStopItsOwnNameAndEndsAtItsNextWait) {
    s->startSequence("loop", s->stopsItsOwnName());
    frames(3);
    // Frame 1 is noted after the stop call, as the running step finishes; the wait that follows
    // ends the sequence before the marker value.
    EXPECT_EQ(s->steps, (std::vector<uint64_t>{0, 1}));
}

// Trace: frames 1 and 2 run normally, 3 and 4 run with the component disabled, then switching the
// object off ends the sequence. Frame 4 is therefore the last entry.
TEST_F(Sequences, SwitchingTheObjectOffStopsItsSequencesDisablingTheComponentDoesNot) {
    s->startSequence("a", s->ticks(100));
    frames(2);
    s->setEnabled(false);
    frames(2);
    EXPECT_TRUE(s->isSequenceRunning("a"));
    s->object().setActive(false);
    frames(1);
    // Switching back on must not revive the stopped sequence; the next three frames would add
    // entries if it did.
    s->object().setActive(true);
    frames(3);
    EXPECT_FALSE(s->isSequenceRunning("a"));
    EXPECT_EQ(s->steps.back(), 4u);
}

TEST_F(Sequences, MemberSequenceOfADestroyedComponentNeverResumes) {
    // The sequence is a member of `victim` but runs on `s`: destroying victim must end it.
    struct Victim : Component {
        // Points at a counter in the test, which can still be read once the component is gone.
        int* resumed = nullptr;
        Sequence later() {
            co_await waitSeconds(0.1); // due after the end of the frame that destroys us
            ++*resumed;
        }
    };
    int resumed = 0;
    SceneObject* vo = e.createObject("Victim");
    auto* victim = vo->addComponent<Victim>();
    victim->resumed = &resumed;
    s->startSequence(victim->later());
    e.destroy(vo);
    frames(3);
    EXPECT_EQ(resumed, 0);
}

TEST_F(Sequences, DelayedCallRunsOnceInScaledTimeAndIsDroppedWithItsComponent) {
    int calls = 0;
    s->invoke("AllOff", 2.0, [&] { ++calls; });
    // 2 s is 120 frames, so after 119 the call is still pending and the next frame makes it.
    frames(119);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->isInvoking("AllOff"));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(200);
    EXPECT_EQ(calls, 1);

    s->invoke("Later", 0.5, [&] { ++calls; });
    // From here s points at an object on its way out, so the test reads just its own counter. The
    // 60 frames go well past the 0.5 s at which "Later" was due.
    e.destroy(&s->object());
    frames(60);
    EXPECT_EQ(calls, 1);
}

// All three are due at the same moment, so only the start order can decide. The delayed call sits
// between two sequences to show that both kinds share one order.
TEST_F(Sequences, SequencesAndDelayedCallsResumeInStartOrder) {
    std::vector<std::string> order;
    struct Named : Component {
        std::vector<std::string>* out;
        // The name is taken by value, so the coroutine keeps its own copy; a reference to the
        // caller's temporary would dangle after the wait.
        Sequence step(std::string name) {
            co_await waitSeconds(0.1);
            out->push_back(name);
        }
    };
    auto* n = e.createObject("N")->addComponent<Named>();
    n->out = &order;
    n->startSequence(n->step("first"));
    n->invoke("second", 0.1, [&] { order.push_back("second"); });
    n->startSequence(n->step("third"));
    frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(Sequences, AThrowingWaitConditionIsLoggedOnceAndEndsItsSequence) {
    e.log().keepHistory(10);
    struct Waiter : Component {
        int after = 0;
        Sequence waitBroken() {
            // The return type is spelled out because a lambda that only throws would be deduced as
            // returning void, not a condition.
            co_await waitUntil([]() -> bool { throw std::runtime_error("no door"); });
            ++after;
        }
    };
    auto* w = e.createObject("W")->addComponent<Waiter>();
    w->startSequence("open", w->waitBroken());
    frames(5);
    EXPECT_FALSE(w->isSequenceRunning("open"));
    EXPECT_EQ(w->after, 0);
    // One line after five frames: the broken condition is not tried again.
    ASSERT_EQ(e.log().history().size(), 1u);
    EXPECT_EQ(e.log().history()[0], "error in W (Waiter).sequence open wait: no door");
}
