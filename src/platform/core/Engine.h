#pragma once
// The engine's world and frame loop. One Engine runs one game (tests make a fresh one per case).
//
// Per frame, in this order (the contract the game's components rely on):
//   1. services sample input                        (EngineService::beginFrame)
//   2. pending onBegin calls run (also for objects created by those calls)
//   3. zero or more physics steps: every onPhysicsStep, then the simulation and its trigger and
//      contact hooks                                 (EngineService::physicsStep)
//   4. every onFrame, then the services' own per-frame work (animation, sound, UI)
//   5. timed sequences and delayed calls that are due resume, in start order
//   6. destructions and scene changes take effect; a synchronous scene load completes here
//   7. services finish the frame (draw or trace)     (EngineService::endFrame)
// Each pass walks the list as it was when the pass began: what is added during a pass starts
// on the next one, and what is destroyed during a pass is skipped.
//
// A scene's first drawn frame comes after its objects' onBegin and first onFrame: the frame in
// which a scene becomes active (step 6) is not drawn (drawThisFrame() is false), so the screen
// keeps the old scene's last picture until the new one has set itself up (its fade-in overlay,
// its labels).
//
// Destruction: an object whose removal is due goes at step 6 of that frame; from the request on
// it is passed by when looking up names, paths and tags. A removal asked for with a delay leaves
// the object an ordinary object until its time: findable and drawn. While a tree is destroyed
// it is closed (SceneObject::dying): onDestroy may read it but not move objects into or out of
// it, and objects created under it during onDestroy die with it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

namespace lv {

struct SceneInfo {
    int index = -1;
    std::string name;
    int generation = 0; // counts scene activations, so reloading the same index is a new scene
};

// An asynchronous scene load; done turns true in the frame the new scene becomes active (or when
// the load failed, in which case the old scene stays).
struct SceneLoad {
    int index = -1;
    bool done = false;
    bool failed = false;
};

// A scene read and checked, ready to be built without further errors.
struct PreparedScene {
    virtual ~PreparedScene() = default;
    int index = -1;
    std::string name;
    // Read but not checked yet (see SceneSource::prepareFirst): building it finds its problems.
    bool unchecked = false;
};

// Where scenes come from (the content loader).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int sceneCount() const = 0;
    // Reads and checks a scene without touching the world; on failure returns null and says why.
    virtual std::shared_ptr<PreparedScene> prepare(int index, std::string& error) = 0;
    // Creates the scene's objects; called between unloading the old scene and activating the new.
    virtual void build(Engine& engine, const PreparedScene& scene) = 0;
    // The same for a world that holds nothing yet (the first scene of a run). With no old scene
    // to keep, a source may leave the check to the build and return the scene unchecked: then
    // buildUnchecked builds it straight into the world, and the engine takes away all it built
    // when that finds a problem. Checking first and building again would build it twice.
    virtual std::shared_ptr<PreparedScene> prepareFirst(int index, std::string& error) {
        return prepare(index, error);
    }
    // Builds a scene prepareFirst left unchecked; false, with every problem in error, when the
    // scene cannot be used. Nothing it built may have run a hook by then.
    virtual bool buildUnchecked(Engine& engine, const PreparedScene& scene, std::string& error) {
        (void)error;
        build(engine, scene);
        return true;
    }
};

// A subsystem that takes part in the frame (physics, input, animation, audio, UI, rendering).
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void beginFrame() {}
    virtual void physicsStep(double /*dt*/) {}
    virtual void afterFrameHooks() {}
    virtual void endFrame() {}
    virtual void beforeSceneUnload() {}
    virtual void afterSceneLoad() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Random& random() { return random_; }
    const Time& time() const { return time_; }
    void setTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setFixedStep(double seconds) { time_.fixedStep = seconds; }

    // --- Objects.
    // Watched objects (SceneObject::watchPlacement) whose placement or layer changed since the
    // last call, each once, in the order of their first change; out is replaced.
    void takePlacementChanges(std::vector<SceneObject*>& out);
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    // Removal at the end of the frame, or after a delay in scaled seconds; the earliest request wins.
    void destroy(SceneObject* object, double delaySeconds = 0);
    void destroy(Component* component);
    // The object's root survives scene loads.
    void keepAcrossLoads(SceneObject* object);
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Active objects only: by name anywhere, or by path from a root ("Canvas/Title/Start").
    SceneObject* find(std::string_view nameOrPath) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // Any object by path from a root, active or not (content references, watches).
    SceneObject* findByPath(std::string_view path) const;
    template <class T> T* findComponent() const {
        T* found = nullptr;
        forEachActive([&](SceneObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> findComponents() const {
        std::vector<T*> out;
        forEachActive([&](SceneObject& o) {
            for (T* t : o.getComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits active objects depth-first in scene order until the visitor returns false.
    void forEachActive(const std::function<bool(SceneObject&)>& visit) const;

    // While a Construction lives, new objects and components get no hooks; wake() then runs
    // onCreate / onEnable for the built trees in file order (creationOrder first).
    class Construction {
    public:
        explicit Construction(Engine& e) : e_(e) { ++e_.constructionDepth_; }
        ~Construction() { --e_.constructionDepth_; }
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;

    private:
        Engine& e_;
    };
    void wake(const std::vector<SceneObject*>& roots);

    // --- Scenes.
    void setSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* sceneSource() const { return sceneSource_; }
    const SceneInfo& activeScene() const { return activeScene_; }
    // Replaces the scene at the end of this frame.
    void loadScene(int index);
    // Replaces the scene at the end of the next frame; the returned load reports done then.
    std::shared_ptr<SceneLoad> loadSceneAsync(int index);
    // Replaces the scene right now (start-up and tools); false when the scene could not be read.
    bool loadSceneNow(int index);
    // Called whenever a scene becomes active.
    void onSceneActivated(std::function<void(const SceneInfo&)> listener) {
        sceneListeners_.push_back(std::move(listener));
    }

    // --- Services, found by type.
    template <class T> T* service() const {
        for (const auto& s : services_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T> T* addService(std::unique_ptr<T> s) {
        T* raw = s.get();
        services_.push_back(std::move(s));
        return raw;
    }

    // --- The frame.
    void runFrame(double realDelta);
    // False for the frame in which a scene became active (see the frame order above).
    bool drawThisFrame() const { return time_.frame == 0 || sceneActivatedFrame_ != time_.frame; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Calls a hook, catching and logging what escapes it. Physics uses it for trigger hooks.
    template <class F> void guard(Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportHookError(c, hook, e.what());
        } catch (...) {
            reportHookError(c, hook, "unknown exception");
        }
    }
    // Runs a collision hook on every created, active and enabled component of the object.
    void sendCollisionHook(SceneObject& object, void (Component::*hook)(Collider&), Collider& other,
                           const char* hookName);

    // Used by Component.
    void startSequence(Component* owner, std::string name, Sequence sequence);
    void stopSequences(const Component* owner, std::string_view name, bool all);
    bool isSequenceRunning(const Component* owner, std::string_view name) const;
    void invoke(Component* owner, std::string name, double delay, std::function<void()> op);
    void cancelInvoke(const Component* owner, std::string_view name);
    bool isInvoking(const Component* owner, std::string_view name) const;

private:
    friend class SceneObject;
    friend class Component;

    struct Timed {
        uint64_t order = 0;
        Component* owner = nullptr;
        LifetimeToken ownerLife;
        std::string name;
        bool stopped = false;
        bool finished = false;
        // A sequence, or else a delayed call.
        Sequence::Handle coroutine;
        std::function<void()> call;
        double due = 0;
        uint64_t sinceFrame = 0;
    };

    void reportHookError(Component* c, const char* hook, const std::string& what);
    void forEachService(const std::function<void(EngineService&)>& call);
    void attached(Component* c);
    void activateComponent(Component* c);
    void deactivateComponent(Component* c);
    void queueBegin(Component* c);
    void runPendingBegins();
    void runPhysicsSteps();
    void runFrameHooks();
    void runTimed();
    bool timedDue(const Timed& t) const;
    void resume(Timed& t);
    void armWait(Timed& t);
    void sweepTimed();
    void destroyTimedOf(const Component* c);
    void flushDestroyed();
    void destroyNow(SceneObject* o, bool unlink = true);
    void unlinkFromParent(SceneObject* o);
    void compactLists();
    void refreshFrameList();
    std::shared_ptr<PreparedScene> prepareScene(int index, bool intoEmptyWorld = false);
    void queueScene(std::shared_ptr<PreparedScene> scene, std::shared_ptr<SceneLoad> load, uint64_t atFrame);
    void applySceneChange();
    bool activate(std::shared_ptr<PreparedScene> scene);

    Log log_;
    Random random_;
    Time time_;
    double physicsAccumulator_ = 0;
    bool quit_ = false;
    int constructionDepth_ = 0;

    std::vector<SceneObject*> roots_;
    std::vector<Component*> frameList_;
    std::vector<Component*> frameJoining_; // switched on since the last pass, not in frameList_
    bool frameListStale_ = false;          // holds components switched off since the last pass
    uint64_t attachOrder_ = 0;
    std::vector<Component*> physicsList_;
    std::vector<Component*> pendingBegin_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<SceneObject*> graveyard_; // destroyed this frame, freed after the lists let go
    std::vector<Component*> componentGraveyard_;
    std::vector<SceneObject*> placementChanges_;
    bool listsDirty_ = false;

    std::deque<Timed> timed_;
    uint64_t timedOrder_ = 0;

    SceneSource* sceneSource_ = nullptr;
    SceneInfo activeScene_;
    std::shared_ptr<PreparedScene> pendingScene_;
    std::shared_ptr<SceneLoad> pendingAsync_; // the load whose scene is pendingScene_
    uint64_t pendingSceneFrame_ = 0;          // the swap happens at the end of this frame
    uint64_t sceneActivatedFrame_ = 0;        // the frame whose end last made a scene active
    std::vector<std::function<void(const SceneInfo&)>> sceneListeners_;

    std::vector<std::unique_ptr<EngineService>> services_;
};

} // namespace lv
