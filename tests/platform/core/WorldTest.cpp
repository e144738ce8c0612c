// Objects in the world: handles, finding, destruction during iteration, scene changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "HookRecorder.h"

using namespace lv;
using namespace lv::test;
using ::testing::ElementsAre;

namespace {

// Scenes made by functions, for tests of scene changes without content files.
class FunctionScenes : public SceneSource {
public:
    std::vector<std::function<void(Engine&)>> scenes;
    int sceneCount() const override { return int(scenes.size()); }
    // Reports a bad index through the error text and a null result, before anything is built, so
    // the caller can keep its current scene.
    std::shared_ptr<PreparedScene> prepare(int index, std::string& error) override {
        if (index < 0 || index >= sceneCount()) {
            error = "no such scene";
            return nullptr;
        }
        auto p = std::make_shared<PreparedScene>();
        p->index = index;
        p->name = "Scene" + std::to_string(index);
        return p;
    }
    // Uses the index unchecked; it relies on prepare having refused those out of range.
    void build(Engine& e, const PreparedScene& s) override { scenes[size_t(s.index)](e); }
};

// A class-wide singleton field that a new scene's manager takes over.
class Manager : public Component {
public:
    // Static, so it outlives an engine and is shared by all tests in the process; a test that
    // fills it has to reset it.
    static inline Handle<Manager> Instance;
    void onCreate() override {
        // Takes over only if the field reads empty. The old scene's manager must therefore be gone
        // before the new one's onCreate runs.
        if (!Instance) Instance = this;
    }
};

} // namespace

TEST(World, HandlesReadEmptyOnlyAfterTheDestroyingFrameEnds) {
    Engine e;
    SceneObject* o = e.createObject("A");
    Handle<SceneObject> h = o;
    Handle<HookRecorder> c = o->addComponent<HookRecorder>();
    e.destroy(o);
    // Destroy only marks the object; it stays usable until the frame ends, so code later in the
    // same frame can still follow its handles.
    EXPECT_TRUE(h);
    e.runFrame(kFrame);
    EXPECT_FALSE(h);
    EXPECT_FALSE(c);
    EXPECT_EQ(h, Handle<SceneObject>()) << "an empty handle equals any other empty handle";
}

// 0.25 s is 15 frames: the second request shortens the first, the third must not lengthen it, and
// the object is still there after 14.
TEST(World, DelayedDestructionKeepsTheEarliestRequest) {
    Engine e;
    Handle<SceneObject> h = e.createObject("A");
    e.destroy(h.get(), 1.0);
    e.destroy(h.get(), 0.25);
    e.destroy(h.get(), 5.0);
    for (int i = 0; i < 14; ++i)
        e.runFrame(kFrame);
    EXPECT_TRUE(h);
    e.runFrame(kFrame); // t = 0.25
    EXPECT_FALSE(h);
}

TEST(World, DestroyingOthersDuringTheFramePassSkipsThemSafely) {
    struct Killer : Component {
        std::vector<SceneObject*> victims;
        void onFrame() override {
            // Called in the middle of the frame pass, while the engine is going through the very
            // components that are to be removed.
            for (SceneObject* v : victims)
                engine().destroy(v);
        }
    };
    Engine e;
    Transcript t;
    // Made first, so its hook runs ahead of those of its victims in the same pass.
    auto* killer = e.createObject("Killer")->addComponent<Killer>();
    for (int i = 0; i < 3; ++i) {
        SceneObject* v = e.createObject("V" + std::to_string(i));
        addRecorder(v, t, "v" + std::to_string(i));
    }
    // Gets the victims' begin out of the way, so the next frame shows frame and destruction hooks
    // alone.
    e.runFrame(kFrame);
    t.clear();
    for (const auto& name : {"V0", "V1", "V2"})
        killer->victims.push_back(e.find(name));
    e.runFrame(kFrame);
    // They still get this frame (destruction takes effect at its end), then never again.
    EXPECT_THAT(t.lines, ElementsAre("v0.frame", "v1.frame", "v2.frame", "v0.disable", "v0.destroy",
                                     "v1.disable", "v1.destroy", "v2.disable", "v2.destroy"));
    // The pointers are dead now, and Killer would hand them to destroy again in the next frame.
    killer->victims.clear();
    t.clear();
    e.runFrame(kFrame);
    EXPECT_TRUE(t.lines.empty());
}

TEST(World, FindByNameSeesActiveObjectsOnlyFindByTagAndPath) {
    Engine e;
    SceneObject* canvas = e.createObject("Canvas");
    SceneObject* pause = e.createObject("Pause", canvas);
    SceneObject* button = e.createObject("Resume", pause);
    button->setTag("UI");
    EXPECT_EQ(e.find("Resume"), button);
    EXPECT_EQ(e.find("Canvas/Pause/Resume"), button);
    EXPECT_EQ(e.findWithTag("UI"), button);
    // Only Pause is switched off; Resume below it counts as inactive because a parent is, and so
    // drops out of the searches.
    pause->setActive(false);
    EXPECT_EQ(e.find("Resume"), nullptr);
    EXPECT_EQ(e.find("Canvas/Pause/Resume"), nullptr);
    EXPECT_EQ(e.findWithTag("UI"), nullptr);
    EXPECT_EQ(e.findByPath("Canvas/Pause/Resume"), button) << "content paths reach inactive objects";
}

TEST(World, ComponentLookupOnChildrenParentsAndByInterface) {
    // Not derived from Component, which shows that the lookup goes by dynamic type and accepts any
    // class a component also implements.
    struct Usable {
        virtual ~Usable() = default;
        virtual void use() = 0;
    };
    struct Lamp : Component, Usable {
        void use() override {}
    };
    Engine e;
    SceneObject* root = e.createObject("Root");
    SceneObject* mid = e.createObject("Mid", root);
    SceneObject* leaf = e.createObject("Leaf", mid);
    auto* lamp = leaf->addComponent<Lamp>();
    auto* top = root->addComponent<HookRecorder>();
    EXPECT_EQ(root->getComponentInChildren<Lamp>(), lamp);
    EXPECT_EQ(leaf->getComponentInParent<HookRecorder>(), top);
    // The result points at the Usable part of the Lamp, so lamp is converted to the same base
    // before comparing.
    EXPECT_EQ(leaf->getComponent<Usable>(), static_cast<Usable*>(lamp));
    // Switches off the object in the middle: Leaf's own setting is untouched, yet the search skips
    // its Lamp unless told to include inactive objects.
    mid->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Lamp>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Lamp>(true), lamp);
}

TEST(World, SceneChangeDestroysTheOldSceneKeepsSurvivorsAndTheNewManagerTakesOver) {
    Engine e;
    FunctionScenes scenes;
    SceneObject* survivor = nullptr;
    scenes.scenes = {[&](Engine& en) {
                         en.createObject("Manager")->addComponent<Manager>();
                         survivor = en.createObject("Music");
                         // Marks Music as a survivor while scene 0 is being built; Manager is left
                         // unmarked, so it goes with the scene.
                         en.keepAcrossLoads(survivor);
                     },
                     [&](Engine& en) { en.createObject("Manager")->addComponent<Manager>(); }};
    e.setSceneSource(&scenes);
    std::vector<int> activated;
    e.onSceneActivated([&](const SceneInfo& s) { activated.push_back(s.index); });
    ASSERT_TRUE(e.loadSceneNow(0));
    // Copied into a local handle, so the old manager can still be told apart after Instance
    // changes.
    Handle<Manager> first = Manager::Instance;
    ASSERT_TRUE(first);
    Handle<SceneObject> music = survivor;

    // Unlike loadSceneNow, this only asks; the old manager is still in place right after the call.
    e.loadScene(1);
    EXPECT_EQ(Manager::Instance, first) << "the load completes at the end of the frame";
    e.runFrame(kFrame);
    EXPECT_EQ(e.activeScene().index, 1);
    EXPECT_FALSE(first) << "the old manager went with its scene";
    // Had the old manager still been alive during the new one's onCreate, the new one would have
    // stepped back and Instance would now read empty.
    EXPECT_TRUE(Manager::Instance) << "and the new scene's manager took over";
    EXPECT_TRUE(music);
    EXPECT_THAT(activated, ElementsAre(0, 1));
    // Leaves the static field empty for other tests, as this engine and its manager end with the
    // test.
    Manager::Instance.reset();
}

TEST(World, AsyncLoadIsDoneTheNextFrameAndAFailedLoadKeepsTheScene) {
    Engine e;
    e.log().keepHistory(10);
    FunctionScenes scenes;
    scenes.scenes = {[](Engine& en) { en.createObject("Zero"); }, [](Engine& en) { en.createObject("One"); }};
    e.setSceneSource(&scenes);
    e.loadSceneNow(0);
    struct Loader : Component {
        std::shared_ptr<SceneLoad> load;
        void onFrame() override {
            // Asks once and keeps the result; without the check every frame would start another
            // load.
            if (!load) load = engine().loadSceneAsync(1);
        }
    };
    auto* loader = e.createObject("Loader")->addComponent<Loader>();
    // The swap to scene 1 destroys the old scene's objects, so Loader has to be marked to live
    // through it.
    e.keepAcrossLoads(&loader->object());
    e.runFrame(kFrame);
    ASSERT_TRUE(loader->load);
    auto load = loader->load;
    EXPECT_FALSE(load->done) << "not in the frame that asked";
    e.runFrame(kFrame);
    EXPECT_TRUE(load->done);
    EXPECT_NE(e.find("One"), nullptr);

    // There are just two scenes, so index 7 fails in prepare and the result is finished at once,
    // without a frame.
    auto bad = e.loadSceneAsync(7);
    EXPECT_TRUE(bad->done && bad->failed);
    e.loadScene(9);
    e.runFrame(kFrame);
    EXPECT_EQ(e.activeScene().index, 1);
    EXPECT_NE(e.find("One"), nullptr);
    // One line for each refused load, 7 and 9; the good loads log nothing.
    EXPECT_EQ(e.log().history().size(), 2u);
}

TEST(World, TimeScaleZeroRunsNoPhysicsSteps) {
    struct Counter : Component {
        int steps = 0;
        double seen = 0;
        void onPhysicsStep() override {
            ++steps;
            // Inside a physics step frameTime() gives the fixed step, 0.02, and not the 1/60 s of
            // the frame around it.
            seen = engine().time().frameTime();
        }
    };
    Engine e;
    auto* c = e.createObject("C")->addComponent<Counter>();
    for (int i = 0; i < 60; ++i)
        e.runFrame(kFrame);
    // 60 frames of 1/60 s make one second, which holds 50 steps of 0.02 s; some frames therefore
    // run no step.
    EXPECT_EQ(c->steps, 50) << "one second of 0.02 s steps";
    EXPECT_DOUBLE_EQ(c->seen, 0.02);
    e.setTimeScale(0);
    for (int i = 0; i < 60; ++i)
        e.runFrame(kFrame);
    EXPECT_EQ(c->steps, 50);
}

TEST(World, AnObjectWithADelayedRemovalStaysFindableUntilItsTime) {
    Engine e;
    SceneObject* box = e.createObject("Box");
    box->setTag("Item");
    SceneObject* lid = e.createObject("Lid", box);
    SceneObject* now = e.createObject("Now");
    e.destroy(box, 0.5);
    e.destroy(now);
    EXPECT_EQ(e.find("Now"), nullptr) << "a removal due this frame hides the object at once";
    // 0.5 s is 30 frames. The loop looks before each of the first 29, and the runFrame after it is
    // the thirtieth, in which the box is due.
    for (int frame = 1; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(e.find("Box"), box);
        // Lid has no removal of its own; it has to stay reachable as long as its parent is.
        EXPECT_EQ(e.find("Box/Lid"), lid);
        EXPECT_EQ(e.findByPath("Box/Lid"), lid);
        EXPECT_EQ(e.findWithTag("Item"), box);
        EXPECT_EQ(e.findAllWithTag("Item").size(), 1u);
        e.runFrame(kFrame);
    }
    e.runFrame(kFrame); // t = 0.5
    EXPECT_EQ(e.find("Box"), nullptr);
    // Now left at the end of the first frame, and Box took Lid with it.
    EXPECT_TRUE(e.roots().empty());
}

TEST(World, TheFrameThatActivatesASceneIsNotDrawnTheNextOneIsAfterItsObjectsBegan) {
    Engine e;
    FunctionScenes scenes;
    Transcript t;
    scenes.scenes = {[&](Engine& en) { addRecorder(en.createObject("Title"), t, "title"); },
                     [&](Engine& en) { addRecorder(en.createObject("Opening"), t, "opening"); }};
    e.setSceneSource(&scenes);
    ASSERT_TRUE(e.loadSceneNow(0));
    e.runFrame(kFrame);
    EXPECT_TRUE(e.drawThisFrame()) << "the first scene's first frame is drawn after its hooks";

    e.loadScene(1);
    // The swap happens at the end of this frame, after its hooks have run, so Opening exists but
    // has had no begin. Drawing it would show objects that have not set themselves up.
    e.runFrame(kFrame);
    EXPECT_FALSE(e.drawThisFrame()) << "the opening is built but has not begun";
    EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "opening.begin"), 0);

    e.runFrame(kFrame);
    EXPECT_TRUE(e.drawThisFrame());
    EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "opening.begin"), 1);
    // Begin and the first frame hook both fall into the frame that is drawn first.
    EXPECT_EQ(std::count(t.lines.begin(), t.lines.end(), "opening.frame"), 1);

    auto load = e.loadSceneAsync(0);
    // Asked for between frames, so one runFrame completes the load; a request from inside a hook
    // is not done until the frame after.
    e.runFrame(kFrame);
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(e.drawThisFrame()) << "an asynchronous load's swap is not drawn either";
}
