/*
 * Pins down when the engine calls component hooks and in which order. Most tests attach a
 * HookRecorder, drive the engine with runFrame or setActive, and compare the shared transcript
 * line by line. Create and enable come at once, or at wake for objects built inside a Construction
 * scope; begin waits for a frame. Further tests check that a throwing hook leaves the rest of the
 * frame running, and that a component's type decides which per-frame passes it joins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"

using namespace lv;
using namespace lv::test;
using ::testing::ElementsAre;

TEST(Lifecycle, HooksRunInFrameOrderAndEndWithDestroy) {
    Engine e;
    Transcript t;
    SceneObject* o = e.createObject("A");
    addRecorder(o, t, "a");
    EXPECT_THAT(t.lines, ElementsAre("a.create", "a.enable")); // at once, outside construction
    e.runFrame(kFrame);
    e.runFrame(kFrame);
    o->setActive(false);
    o->setActive(true);
    e.destroy(o);
    // Seven lines so far: create, enable, begin, two frames, then disable and enable from the
    // switch off and on. The destroy call has added none.
    EXPECT_EQ(t.lines.size(), 7u) << "destruction waits for the end of the frame";
    e.runFrame(kFrame);
    // Begin appears once although the object was enabled twice, and the frame that destroys the
    // object still gives it its frame hook first.
    EXPECT_THAT(t.lines, ElementsAre("a.create", "a.enable", "a.begin", "a.frame", "a.frame", "a.disable",
                                     "a.enable", "a.frame", "a.disable", "a.destroy"));
}

TEST(Lifecycle, WakeCreatesEveryActiveObjectBeforeAnyBeginHonouringCreationOrder) {
    Engine e;
    Transcript t;
    std::vector<SceneObject*> roots;
    {
        // While this scope is open, hooks are held back; it has to close before wake is called,
        // hence the extra block.
        Engine::Construction scope(e);
        SceneObject* first = e.createObject("First");
        addRecorder(first, t, "first");
        SceneObject* off = e.createObject("Off");
        addRecorder(off, t, "off");
        off->setActive(false);
        SceneObject* early = e.createObject("Early");
        // The default order is 0, so -10 puts this object's create, enable and begin ahead of
        // First's, although it was made last.
        addRecorder(early, t, "early")->order = -10;
        // Per-frame hooks keep the order the components were added in.
        roots = {first, off, early};
        EXPECT_TRUE(t.lines.empty()) << "no hooks while building";
    }
    // Off is passed in too but is inactive, so it gets no hook here.
    e.wake(roots);
    e.runFrame(kFrame);
    EXPECT_THAT(t.lines, ElementsAre("early.create", "early.enable", "first.create", "first.enable",
                                     "early.begin", "first.begin", "first.frame", "early.frame"));
    t.clear();
    roots[1]->setActive(true); // an inactive object is created when it is first switched on
    EXPECT_THAT(t.lines, ElementsAre("off.create", "off.enable"));
}

// A component that creates another object from its own hooks.
class Spawner : public Component {
public:
    Transcript* out = nullptr;
    // Uses out unchecked. The test can still set it after addComponent, because begin does not run
    // before the first frame.
    void onBegin() override { addRecorder(engine().createObject("Child"), *out, "child"); }
};

TEST(Lifecycle, ObjectCreatedInAHookIsCreatedAtOnceAndBeginsBeforeItsFirstFrame) {
    Engine e;
    Transcript t;
    e.createObject("Spawner")->addComponent<Spawner>()->out = &t;
    e.runFrame(kFrame);
    // All four hooks fall into the single runFrame in which Spawner itself begins, so a new object
    // does not wait for the next frame.
    EXPECT_THAT(t.lines, ElementsAre("child.create", "child.enable", "child.begin", "child.frame"));
}

TEST(Lifecycle, DisabledComponentBeginsWhenFirstEnabled) {
    Engine e;
    Transcript t;
    auto* r = addRecorder(e.createObject("A"), t, "a");
    // The component was already created and enabled inside addRecorder, so this adds a disable and
    // leaves begin outstanding.
    r->setEnabled(false);
    e.runFrame(kFrame);
    t.clear();
    r->setEnabled(true);
    e.runFrame(kFrame);
    // Begin runs once per component, so seeing it here also shows that the disabled frame did not
    // use it up.
    EXPECT_THAT(t.lines, ElementsAre("a.enable", "a.begin", "a.frame"));
}

class Thrower : public Component {
public:
    int frames = 0;
    void onFrame() override {
        // Counted before the throw, so the test can tell that the hook was entered.
        ++frames;
        throw std::runtime_error("boom");
    }
};

TEST(Lifecycle, ExceptionInAHookIsLoggedWithObjectAndComponentAndTheFrameGoesOn) {
    Engine e;
    e.log().keepHistory(10);
    Transcript t;
    SceneObject* bad = e.createObject("Bad");
    auto* thrower = bad->addComponent<Thrower>();
    // Made after Bad and so later in the pass: an exception that escaped would cost Good its frame
    // hook.
    addRecorder(e.createObject("Good"), t, "good");
    e.runFrame(kFrame);
    e.runFrame(kFrame);
    // Two entries in two frames: throwing does not take the component out of the pass.
    EXPECT_EQ(thrower->frames, 2);
    EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "good.frame"), 2);
    ASSERT_FALSE(e.log().history().empty());
    EXPECT_EQ(e.log().history()[0], "error in Bad (Thrower).onFrame: boom");
}

TEST(Lifecycle, EmptyHandleDereferenceIsCaughtAtTheHook) {
    struct UsesMissing : Component {
        Handle<SceneObject> target;
        // The handle is left empty on purpose. Its operator-> has to throw something the engine
        // catches around the hook, instead of yielding a null pointer.
        void onFrame() override { target->setActive(false); }
    };
    Engine e;
    e.log().keepHistory(10);
    e.createObject("User")->addComponent<UsesMissing>();
    EXPECT_NO_THROW(e.runFrame(kFrame));
    ASSERT_EQ(e.log().history().size(), 1u);
    EXPECT_NE(e.log().history()[0].find("(UsesMissing).onFrame: dereferenced an empty reference"),
              std::string::npos);
}

namespace {
// Overrides both per-frame hooks and calls the base class's version first, as a habit.
class CallsBaseHooks : public Component {
public:
    int frames = 0;
    int steps = 0;
    void onFrame() override {
        // The base version must have no lasting effect, such as marking the hook as not
        // overridden, or the component would drop out of the pass after one call.
        Component::onFrame();
        ++frames;
    }
    void onPhysicsStep() override {
        Component::onPhysicsStep();
        ++steps;
    }
};
class NoHooks : public Component {};
class FrameOnly : public Component {
public:
    void onFrame() override {}
};
class InheritsFrame : public FrameOnly {};
class HiddenStep : public Component {
    // Private on purpose: a virtual call ignores the access of the override, so the detection has
    // to see it as well.
    void onPhysicsStep() override {}
};
} // namespace

TEST(Lifecycle, CallingTheBaseHookKeepsTheComponentInItsPasses) {
    Engine e;
    // Makes one physics step per frame, so five frames give five steps. With steps of 0.02 s, five
    // frames (0.083 s) would hold only four.
    e.setFixedStep(kFrame);
    auto* c = e.createObject("A")->addComponent<CallsBaseHooks>();
    for (int i = 0; i < 5; ++i)
        e.runFrame(kFrame);
    EXPECT_EQ(c->frames, 5);
    EXPECT_EQ(c->steps, 5);
}

// No frame is run: the answer must be known from the type as soon as the component is added.
// InheritsFrame declares nothing itself and still joins, through its base.
TEST(Lifecycle, APassIsJoinedExactlyWhenTheTypeOrABaseOverridesItsHook) {
    Engine e;
    SceneObject* o = e.createObject("A");
    struct Case {
        const char* name;
        Component* component;
        bool frame, physicsStep;
    };
    const Case cases[] = {
        {"no hooks", o->addComponent<NoHooks>(), false, false},
        {"frame only", o->addComponent<FrameOnly>(), true, false},
        {"frame from a base", o->addComponent<InheritsFrame>(), true, false},
        {"private physics step", o->addComponent<HiddenStep>(), false, true},
        {"both, calling the base", o->addComponent<CallsBaseHooks>(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.component->takesFramePass(), c.frame);
        EXPECT_EQ(c.component->takesPhysicsPass(), c.physicsStep);
    }
}
