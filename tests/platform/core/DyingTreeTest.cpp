// Destroying a tree whose onDestroy hooks reach back into it: a carrier letting go of its item,
// a dying object leaving something behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"

using namespace lv;
using namespace lv::test;
using ::testing::HasSubstr;

namespace {

// Lets go of its carried item when it is destroyed.
class Carrier : public Component {
public:
    // Must be set before the object dies, as onDestroy uses it unchecked.
    SceneObject* item = nullptr;
    void onDestroy() override { item->setParent(nullptr); }
};

// Puts what it carries into another object's hands when it is destroyed.
class Giver : public Component {
public:
    SceneObject* to = nullptr;
    void onDestroy() override {
        // The count check keeps child(0) from being asked of an object without children.
        if (object().childCount()) object().child(0)->setParent(to);
    }
};

// Leaves a marker behind, under itself, when it is destroyed; the handles outlive it.
class Dropper : public Component {
public:
    Handle<SceneObject>* dropped = nullptr;
    Handle<HookRecorder>* recorder = nullptr;
    Transcript* out = nullptr;
    void onDestroy() override {
        // Passing the dying object as parent is the point: the marker is born into a tree whose
        // destruction is already under way.
        SceneObject* o = engine().createObject("Marker", &object());
        *dropped = o;
        *recorder = addRecorder(o, *out, "marker");
    }
};

// Matches a part of a line, so callers need not know its prefix. The cast is there to call log()
// on a const engine; the history is only read.
bool logHas(const Engine& e, const std::string& text) {
    for (const std::string& line : const_cast<Engine&>(e).log().history())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(DyingTree, LettingGoOfAChildInOnDestroyIsRefusedAndTheChildGoesWithTheTree) {
    Engine e;
    // History has to be on before the frame that logs the refusal, or logHas would have nothing to
    // search.
    e.log().keepHistory(20);
    SceneObject* carrier = e.createObject("Carrier");
    SceneObject* item = e.createObject("Item", carrier);
    carrier->addComponent<Carrier>()->item = item;
    Handle<SceneObject> itemHandle = item;
    // A bystander root: with it the root list must end with exactly one entry, so an Item wrongly
    // moved there would show as a second.
    e.createObject("Other");

    // This only requests the destruction; Carrier::onDestroy, and with it the refused setParent,
    // runs inside the runFrame below.
    e.destroy(carrier);
    e.runFrame(kFrame);

    EXPECT_FALSE(itemHandle) << "the item was destroyed with its carrier";
    ASSERT_EQ(e.roots().size(), 1u) << "the root list holds no freed object";
    EXPECT_EQ(e.roots()[0]->name(), "Other");
    EXPECT_EQ(e.find("Item"), nullptr);
    EXPECT_NE(e.find("Other"), nullptr);
    EXPECT_TRUE(logHas(e, "cannot move 'Carrier/Item' out of a tree that is being destroyed"));
    EXPECT_TRUE(logHas(e, "move it out before destroying the tree"));
}

// Covers both directions in one frame: Giver hands its child to the living Keeper, and Taker pulls
// the living Loose under itself. Either success would leave an object attached across the border
// between a living and a dying tree.
TEST(DyingTree, MovingAChildIntoOrBetweenDyingTreesIsRefused) {
    Engine e;
    e.log().keepHistory(20);
    SceneObject* keeper = e.createObject("Keeper");
    SceneObject* giver = e.createObject("Giver");
    e.createObject("Gift", giver);
    giver->addComponent<Giver>()->to = keeper;
    // And the other way: a survivor's onDestroy-time move into a dying tree.
    SceneObject* loose = e.createObject("Loose");
    struct Taker : Component {
        SceneObject* loose = nullptr;
        void onDestroy() override { loose->setParent(&object()); }
    };
    SceneObject* taker = e.createObject("Taker");
    taker->addComponent<Taker>()->loose = loose;

    e.destroy(giver);
    e.destroy(taker);
    e.runFrame(kFrame);

    EXPECT_EQ(keeper->childCount(), 0u);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_NE(e.find("Loose"), nullptr);
    // Four roots were made; Giver and Taker go, Keeper and Loose stay.
    EXPECT_EQ(e.roots().size(), 2u);
    EXPECT_TRUE(logHas(e, "cannot move 'Giver/Gift' out of a tree that is being destroyed"));
    EXPECT_TRUE(logHas(e, "cannot move 'Loose' into 'Taker', which is being destroyed"));
}

// Handles are used because the marker is gone by the time of the checks, when a raw pointer to it
// would dangle.
TEST(DyingTree, ObjectCreatedUnderADyingObjectDiesWithItWithoutHooks) {
    Engine e;
    Transcript t;
    Handle<SceneObject> marker;
    Handle<HookRecorder> recorder;
    SceneObject* o = e.createObject("Dropper");
    auto* dropper = o->addComponent<Dropper>();
    dropper->out = &t;
    dropper->dropped = &marker;
    dropper->recorder = &recorder;

    e.destroy(o);
    e.runFrame(kFrame);

    EXPECT_FALSE(marker) << "the marker went with the tree it was made in";
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(e.roots().empty());
    // One more frame gives a marker still queued for its begin or frame hook the chance to show up
    // in the transcript.
    e.runFrame(kFrame);
    EXPECT_TRUE(t.lines.empty()) << "a marker made in a dying tree never starts";
}

TEST(DyingTree, ADyingTreeCannotBeSwitchedOnAgain) {
    Engine e;
    Transcript t;
    SceneObject* o = e.createObject("A");
    struct Reviver : Component {
        // Runs while the tree is going down; if it took effect, the child would be enabled again
        // in the middle of its own destruction.
        void onDestroy() override { object().setActive(true); }
    };
    o->addComponent<Reviver>();
    SceneObject* child = e.createObject("Child", o);
    // Without this the last frame would add "child.frame" to the transcript compared below.
    addRecorder(child, t, "child")->recordFrames = false;
    e.runFrame(kFrame);
    // Drops the create, enable and begin lines, so that just the hooks of the destruction remain.
    t.clear();
    e.destroy(o);
    e.runFrame(kFrame);
    EXPECT_THAT(t.lines, ::testing::ElementsAre("child.disable", "child.destroy"));
}
