// The per-frame broadcast for plain records, and its one-per-scene rule.
#include <gtest/gtest.h>

#include "localization/UpdateCaller.h"
#include "platform/core/Engine.h"

using namespace lv;

namespace {

struct Broadcast : ::testing::Test {
    Engine engine;
    std::vector<std::string> calls;
    // Only their addresses are used, to tell the two owners apart in the list; the values are
    // never read.
    int a = 0, b = 0; // stand-ins for two records

    // OnUpdate is static and shared by all tests in the process, and the callbacks capture this
    // fixture. Clearing it on both sides keeps a test from inheriting entries and leaves no
    // callback that refers to a destroyed fixture.
    void SetUp() override { UpdateCaller::OnUpdate.clear(); }
    void TearDown() override { UpdateCaller::OnUpdate.clear(); }
    void frame() { engine.runFrame(1.0 / 60); }
};

} // namespace

TEST_F(Broadcast, ASecondUpdateCallerRemovesItselfAndCallbacksRunOncePerFrame) {
    UpdateCaller::OnUpdate.add(&a, "refresh", [this] { calls.push_back("a"); });
    SceneObject* first = engine.createObject("First");
    SceneObject* second = engine.createObject("Second");
    first->addComponent<UpdateCaller>();
    second->addComponent<UpdateCaller>();
    frame();
    frame();
    // One call for each of the two frames. Had the second broadcaster run even once, there would
    // be more than two.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(second->getComponent<UpdateCaller>(), nullptr) << "the component went, not its object";
    EXPECT_EQ(engine.findByPath("Second"), second);
}

TEST_F(Broadcast, ACallbackAddedWithNoBroadcasterWaitsForTheFirstFrameOfOne) {
    UpdateCaller::OnUpdate.add(&a, "refresh", [this] { calls.push_back("a"); });
    frame();
    frame();
    EXPECT_TRUE(calls.empty());
    engine.createObject("Scene")->addComponent<UpdateCaller>();
    frame();
    // The two frames without a broadcaster are neither lost nor saved up: the entry is still
    // there, and it is called once, not three times.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Broadcast, CallsInOrderAndTakesOutOnlyTheMatchingObjectAndOperation) {
    UpdateCaller::OnUpdate.add(&a, "refresh", [this] { calls.push_back("a"); });
    UpdateCaller::OnUpdate.add(&b, "refresh", [this] { calls.push_back("b"); });
    UpdateCaller::OnUpdate.add(&a, "blink", [this] { calls.push_back("a-blink"); });
    engine.createObject("Scene")->addComponent<UpdateCaller>();
    frame();
    // Both parts must match. Removing "refresh" of a leaves "refresh" of b and "blink" of a, which
    // keep their order in the second frame.
    UpdateCaller::OnUpdate.remove(&a, "refresh");
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a-blink", "b", "a-blink"}));
}

TEST_F(Broadcast, ARecordMayRemoveItselfOrAnotherOrAddOneWhileBeingCalled) {
    UpdateCaller::OnUpdate.add(&a, "refresh", [this] {
        calls.push_back("a");
        // The lambda goes on using its captured this after taking itself out, so the list must
        // keep a callback alive until it has returned.
        UpdateCaller::OnUpdate.remove(&a, "refresh");
        UpdateCaller::OnUpdate.remove(&b, "refresh");
        UpdateCaller::OnUpdate.add(&a, "late", [this] { calls.push_back("late"); });
    });
    UpdateCaller::OnUpdate.add(&b, "refresh", [this] { calls.push_back("b"); });
    engine.createObject("Scene")->addComponent<UpdateCaller>();
    frame();
    frame();
    // In frame one a removes b before its turn, and "late" is added but not yet called. In frame
    // two only "late" is left. Had it also run in the frame that added it, it would appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(UpdateCaller::OnUpdate.size(), 1u);
}

TEST_F(Broadcast, TheListOutlivesTheBroadcastersScene) {
    UpdateCaller::OnUpdate.add(&a, "refresh", [this] { calls.push_back("a"); });
    SceneObject* scene = engine.createObject("Scene");
    scene->addComponent<UpdateCaller>();
    engine.destroy(scene); // goes at the end of this frame
    frame();
    frame();
    frame();
    // The object still exists during the first frame, which makes the one call. The next two
    // frames have no broadcaster, yet the entry stays in the list for the next scene.
    EXPECT_EQ(calls.size(), 1u);
    engine.createObject("NextScene")->addComponent<UpdateCaller>();
    frame();
    EXPECT_EQ(calls.size(), 2u) << "the next scene's broadcaster takes over";
}
