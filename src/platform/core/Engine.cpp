#include "platform/core/Engine.h"

#include <algorithm>

namespace lv {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

Engine::Engine() = default;

Engine::~Engine() {
    // Tear down without hooks: the game is over, nothing may run any more.
    for (Timed& t : timed_)
        if (t.coroutine) t.coroutine.destroy();
    timed_.clear();
    std::function<void(SceneObject*)> drop = [&](SceneObject* o) {
        for (SceneObject* ch : o->children_)
            drop(ch);
        delete o;
    };
    for (SceneObject* r : roots_)
        drop(r);
    services_.clear();
}

// --- Objects

void Engine::takePlacementChanges(std::vector<SceneObject*>& out) {
    out.clear();
    out.swap(placementChanges_);
    for (SceneObject* o : out)
        o->placementQueued_ = false;
}

SceneObject* Engine::createObject(std::string name, SceneObject* parent) {
    auto* o = new SceneObject(*this, std::move(name));
    o->sceneGeneration_ = activeScene_.generation;
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        roots_.push_back(o);
    if (parent && parent->dying_) {
        // Created under a tree whose onDestroy hooks are running: it goes with that tree.
        o->dying_ = true;
        return o;
    }
    o->refreshActive(parent ? parent->activeInHierarchy_ : true);
    return o;
}

void Engine::destroy(SceneObject* object, double delaySeconds) {
    if (!object || !object->life_->alive) return;
    const double at = time_.scaledTime + std::max(0.0, delaySeconds);
    if (object->destroyAt_ < 0) {
        object->destroyAt_ = at;
        pendingDestroy_.push_back(object);
    } else if (at < object->destroyAt_) {
        object->destroyAt_ = at;
    }
}

void Engine::destroy(Component* component) {
    if (!component || component->removed_) return;
    pendingComponentDestroy_.push_back(component);
}

void Engine::keepAcrossLoads(SceneObject* object) {
    if (object) object->root()->keepAcrossLoads_ = true;
}

void Engine::forEachActive(const std::function<bool(SceneObject&)>& visit) const {
    std::function<bool(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->activeInHierarchy_) return true;
        if (!visit(*o)) return false;
        for (SceneObject* ch : o->children_)
            if (!walk(ch)) return false;
        return true;
    };
    for (SceneObject* r : roots_)
        if (!walk(r)) return;
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        SceneObject* o = findByPath(nameOrPath);
        if (!o) return nullptr;
        return o->activeInHierarchy_ ? o : nullptr;
    }
    SceneObject* found = nullptr;
    forEachActive([&](SceneObject& o) {
        if (o.name_ == nameOrPath && !o.destroyPending()) found = &o;
        return found == nullptr;
    });
    return found;
}

SceneObject* Engine::findByPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* r : roots_) {
        if (r->name_ != first || r->destroyPending() || !r->life_->alive) continue;
        if (slash == std::string_view::npos) return r;
        if (SceneObject* o = r->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachActive([&](SceneObject& o) {
        if (o.tag_ == tag && !o.destroyPending()) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachActive([&](SceneObject& o) {
        if (o.tag_ == tag && !o.destroyPending()) out.push_back(&o);
        return true;
    });
    return out;
}

// --- Component lifecycle

void Engine::attached(Component* c) {
    c->attachOrder_ = ++attachOrder_; // its place in the frame list once switched on
    if (c->wantsPhysicsStep_) physicsList_.push_back(c);
    // A component added to a dying tree dies with it, without hooks.
    if (c->object_->dying_) return;
    if (constructionDepth_ == 0 && c->object_->activeInHierarchy_) activateComponent(c);
}

void Engine::activateComponent(Component* c) {
    if (constructionDepth_ > 0 || c->removed_) return;
    if (!c->created_) {
        c->created_ = true;
        guard(c, "onCreate", [&] { c->onCreate(); });
    }
    // onCreate may have switched the object or the component off again.
    if (!c->isActiveAndEnabled() || c->enabledState_ || c->removed_) return;
    c->enabledState_ = true;
    if (c->wantsFrame_ && !c->inFrameList_) frameJoining_.push_back(c);
    guard(c, "onEnable", [&] { c->onEnable(); });
    queueBegin(c);
}

void Engine::deactivateComponent(Component* c) {
    if (!c->object_->activeInHierarchy_) stopSequences(c, {}, true); // object switched off
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    if (c->inFrameList_) frameListStale_ = true;
    guard(c, "onDisable", [&] { c->onDisable(); });
}

void Engine::queueBegin(Component* c) {
    if (c->begun_ || c->beginQueued_) return;
    c->beginQueued_ = true;
    pendingBegin_.push_back(c);
}

void Engine::wake(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> order;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        if (!o->activeInHierarchy_) return;
        for (Component* c : o->components_)
            order.push_back(c);
        for (SceneObject* ch : o->children_)
            collect(ch);
    };
    for (SceneObject* r : roots)
        collect(r);
    std::stable_sort(order.begin(), order.end(),
                     [](Component* a, Component* b) { return a->creationOrder() < b->creationOrder(); });
    // Handles keep the loop safe against a hook destroying or switching off later entries.
    std::vector<Handle<Component>> handles(order.begin(), order.end());
    for (auto& h : handles)
        if (Component* c = h.get(); c && c->object_->activeInHierarchy_) activateComponent(c);
}

void Engine::reportHookError(Component* c, const char* hook, const std::string& what) {
    log_.error("error in " + (c && c->object_ ? c->object_->path() : std::string("?")) + " (" +
               (c ? c->typeName() : std::string("?")) + ")." + hook + ": " + what);
}

void Engine::sendCollisionHook(SceneObject& object, void (Component::*hook)(Collider&), Collider& other,
                               const char* hookName) {
    // By index over the count at the start: a hook may add components (the vector may grow and
    // move), and nothing is removed from the list before the end of the frame.
    const size_t n = object.components_.size();
    const bool stay = hook == &Component::onTriggerStay;
    for (size_t i = 0; i < n && i < object.components_.size(); ++i) {
        Component* c = object.components_[i];
        if (stay && !c->wantsTriggerStay_) continue;
        if (c->created_ && !c->removed_ && c->isActiveAndEnabled())
            guard(c, hookName, [&] { (c->*hook)(other); });
    }
}

// --- The frame

// By index: a service may add another (a lazily created one) while the list is walked.
void Engine::forEachService(const std::function<void(EngineService&)>& call) {
    for (size_t i = 0; i < services_.size(); ++i)
        call(*services_[i]);
}

void Engine::runFrame(double realDelta) {
    ++time_.frame;
    time_.realDelta = realDelta;
    time_.realTime += realDelta;
    time_.scaledDelta = std::min(realDelta, time_.maxDelta) * time_.timeScale;
    time_.scaledTime += time_.scaledDelta;

    forEachService([&](EngineService& s) { s.beginFrame(); });
    runPendingBegins();
    runPhysicsSteps();
    runFrameHooks();
    forEachService([&](EngineService& s) { s.afterFrameHooks(); });
    runTimed();
    flushDestroyed();
    applySceneChange();
    forEachService([&](EngineService& s) { s.endFrame(); });
}

void Engine::runPendingBegins() {
    // Index loop: objects created by an onBegin begin in the same pass.
    for (size_t i = 0; i < pendingBegin_.size(); ++i) {
        Component* c = pendingBegin_[i];
        c->beginQueued_ = false;
        if (c->removed_ || c->begun_ || !c->isActiveAndEnabled()) continue;
        c->begun_ = true;
        guard(c, "onBegin", [&] { c->onBegin(); });
    }
    pendingBegin_.clear();
}

void Engine::runPhysicsSteps() {
    physicsAccumulator_ += time_.scaledDelta;
    while (physicsAccumulator_ + kTimeEpsilon >= time_.fixedStep && time_.fixedStep > 0) {
        physicsAccumulator_ -= time_.fixedStep;
        time_.inPhysicsStep = true;
        const size_t n = physicsList_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = physicsList_[i];
            if (c->removed_ || !c->begun_ || !c->isActiveAndEnabled()) continue;
            guard(c, "onPhysicsStep", [&] { c->onPhysicsStep(); });
        }
        forEachService([&](EngineService& s) { s.physicsStep(time_.fixedStep); });
        time_.inPhysicsStep = false;
        ++time_.physicsSteps;
    }
}

// The frame list holds the components that are active and enabled, in the order they were
// attached: switched-off ones leave it before the pass, so they cost nothing per frame, and
// come back in their old place when switched on again.
void Engine::refreshFrameList() {
    if (frameListStale_) {
        frameListStale_ = false;
        std::erase_if(frameList_, [](Component* c) {
            if (!c->removed_ && c->enabledState_) return false;
            c->inFrameList_ = false;
            return true;
        });
    }
    if (frameJoining_.empty()) return;
    std::erase_if(frameJoining_, [](Component* c) {
        if (c->removed_ || !c->enabledState_ || c->inFrameList_) return true;
        c->inFrameList_ = true;
        return false;
    });
    auto byOrder = [](const Component* a, const Component* b) { return a->attachOrder_ < b->attachOrder_; };
    std::sort(frameJoining_.begin(), frameJoining_.end(), byOrder);
    const auto middle = frameList_.insert(frameList_.end(), frameJoining_.begin(), frameJoining_.end());
    std::inplace_merge(frameList_.begin(), middle, frameList_.end(), byOrder);
    frameJoining_.clear();
}

void Engine::runFrameHooks() {
    refreshFrameList();
    // By index over the count at the start: hooks may attach components (they join next frame).
    const size_t n = frameList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        // enabledState_ is cleared the moment a component is switched off, also by a hook of
        // this pass; the list itself catches up before the next one.
        if (c->removed_ || !c->begun_ || !c->enabledState_) continue;
        guard(c, "onFrame", [&] { c->onFrame(); });
    }
}

// --- Timed sequences and delayed calls

void Engine::startSequence(Component* owner, std::string name, Sequence sequence) {
    if (!sequence.valid()) return;
    Timed t;
    t.order = ++timedOrder_;
    t.owner = owner;
    t.ownerLife = owner->lifetime();
    t.name = std::move(name);
    t.coroutine = sequence.release();
    // A component that is switched off or being destroyed cannot start sequences.
    if (owner->removed_ || !owner->object_->activeInHierarchy_) {
        t.coroutine.destroy();
        return;
    }
    timed_.push_back(std::move(t));
    resume(timed_.back());
}

void Engine::invoke(Component* owner, std::string name, double delay, std::function<void()> op) {
    Timed t;
    t.order = ++timedOrder_;
    t.owner = owner;
    t.ownerLife = owner->lifetime();
    t.name = std::move(name);
    t.call = std::move(op);
    t.due = time_.scaledTime + std::max(0.0, delay);
    t.sinceFrame = time_.frame;
    timed_.push_back(std::move(t));
}

void Engine::stopSequences(const Component* owner, std::string_view name, bool all) {
    for (Timed& t : timed_)
        if (t.owner == owner && t.coroutine && (all || t.name == name)) t.stopped = true;
}

bool Engine::isSequenceRunning(const Component* owner, std::string_view name) const {
    for (const Timed& t : timed_)
        if (t.owner == owner && t.coroutine && !t.stopped && !t.finished && t.name == name) return true;
    return false;
}

void Engine::cancelInvoke(const Component* owner, std::string_view name) {
    for (Timed& t : timed_)
        if (t.owner == owner && !t.coroutine && (name.empty() || t.name == name)) t.stopped = true;
}

bool Engine::isInvoking(const Component* owner, std::string_view name) const {
    for (const Timed& t : timed_)
        if (t.owner == owner && !t.coroutine && !t.stopped && !t.finished && (name.empty() || t.name == name))
            return true;
    return false;
}

void Engine::resume(Timed& t) {
    // Deque references stay valid while sequences start others (push_back only).
    t.coroutine.resume();
    auto& promise = t.coroutine.promise();
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            reportHookError(t.owner, ("sequence " + t.name).c_str(), e.what());
        } catch (...) {
            reportHookError(t.owner, ("sequence " + t.name).c_str(), "unknown exception");
        }
        t.finished = true;
    } else if (t.coroutine.done()) {
        t.finished = true;
    } else {
        armWait(t);
    }
}

void Engine::armWait(Timed& t) {
    SequenceWait& w = t.coroutine.promise().wait;
    w.sinceFrame = time_.frame;
    if (w.kind == SequenceWait::Kind::ScaledSeconds) w.until = time_.scaledTime + w.seconds;
    if (w.kind == SequenceWait::Kind::RealSeconds) w.until = time_.realTime + w.seconds;
    w.armed = true;
}

bool Engine::timedDue(const Timed& t) const {
    if (!t.coroutine) return time_.frame > t.sinceFrame && time_.scaledTime + kTimeEpsilon >= t.due;
    const SequenceWait& w = t.coroutine.promise().wait;
    if (time_.frame <= w.sinceFrame) return false;
    switch (w.kind) {
    case SequenceWait::Kind::ScaledSeconds:
        return time_.scaledTime + kTimeEpsilon >= w.until;
    case SequenceWait::Kind::RealSeconds:
        return time_.realTime + kTimeEpsilon >= w.until;
    case SequenceWait::Kind::Load:
        return !w.load || w.load->done;
    case SequenceWait::Kind::Until:
        return !w.condition || w.condition();
    case SequenceWait::Kind::NextFrame:
    case SequenceWait::Kind::None:
        return true;
    }
    return true;
}

void Engine::runTimed() {
    const size_t n = timed_.size();
    for (size_t i = 0; i < n; ++i) {
        Timed& t = timed_[i];
        if (t.stopped || t.finished) continue;
        Component* owner = t.ownerLife->alive ? t.owner : nullptr;
        if (!owner || owner->removed_) {
            t.stopped = true;
            continue;
        }
        if (t.coroutine) {
            const auto& self = t.coroutine.promise().selfLifetime;
            if (!owner->object_->activeInHierarchy_ || (self && !self->alive)) {
                t.stopped = true;
                continue;
            }
        }
        bool due = false;
        bool threw = false;
        guard(owner, (t.name.empty() ? std::string("sequence wait") : "sequence " + t.name + " wait").c_str(),
              [&] {
                  threw = true;
                  due = timedDue(t);
                  threw = false;
              });
        if (threw) { // a wait that cannot be decided ends its sequence, as a throwing body does
            t.finished = true;
            continue;
        }
        if (!due) continue;
        if (t.coroutine) {
            resume(t);
        } else {
            t.finished = true;
            guard(owner, ("delayed call " + t.name).c_str(), [&] { t.call(); });
        }
    }
    sweepTimed();
}

void Engine::sweepTimed() {
    auto done = [](Timed& t) {
        if (!t.stopped && !t.finished) return false;
        if (t.coroutine) t.coroutine.destroy();
        return true;
    };
    timed_.erase(std::remove_if(timed_.begin(), timed_.end(), done), timed_.end());
}

void Engine::destroyTimedOf(const Component* c) {
    for (Timed& t : timed_)
        if (t.owner == c) t.stopped = true;
}

// --- Destruction

void Engine::unlinkFromParent(SceneObject* o) {
    auto& list = o->parent_ ? o->parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
    o->parent_ = nullptr;
}

void Engine::destroyNow(SceneObject* o, bool unlink) {
    // Switch the subtree off first (onDisable), then close it, then onDestroy, then empty every
    // handle. While closed the tree keeps its shape: onDestroy may read it, but moves into or out
    // of it are refused, and what is created under it during onDestroy is taken along.
    if (o->activeSelf_) {
        o->activeSelf_ = false;
        o->refreshActive(false);
    }
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject*)> collect = [&](SceneObject* x) {
        subtree.push_back(x);
        x->dying_ = true;
        for (SceneObject* ch : x->children_)
            collect(ch);
    };
    collect(o);
    // Until a pass finds nothing new: onDestroy may add components and children to the tree.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < subtree.size(); ++i) {
            SceneObject* x = subtree[i];
            for (size_t k = 0; k < x->components_.size(); ++k) {
                Component* c = x->components_[k];
                if (c->removed_) continue;
                more = true;
                c->removed_ = true;
                if (c->created_) guard(c, "onDestroy", [&] { c->onDestroy(); });
                destroyTimedOf(c);
                c->life_->alive = false;
            }
        }
        subtree.clear();
        collect(o);
    }
    for (SceneObject* x : subtree)
        x->life_->alive = false;
    if (unlink) unlinkFromParent(o);
    listsDirty_ = true;
    graveyard_.insert(graveyard_.end(), subtree.begin(), subtree.end());
}

void Engine::flushDestroyed() {
    // Destroying may request more destruction (onDestroy); loop until nothing is due.
    for (;;) {
        std::vector<SceneObject*> due;
        std::vector<SceneObject*> later;
        for (SceneObject* o : pendingDestroy_) {
            if (!o->life_->alive) continue;
            (o->destroyAt_ <= time_.scaledTime + kTimeEpsilon ? due : later).push_back(o);
        }
        pendingDestroy_ = std::move(later);
        std::vector<Component*> comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        if (due.empty() && comps.empty()) break;
        for (Component* c : comps) {
            if (c->removed_ || !c->life_->alive) continue;
            if (c->enabledState_) {
                c->enabledState_ = false;
                guard(c, "onDisable", [&] { c->onDisable(); });
            }
            c->removed_ = true;
            if (c->created_) guard(c, "onDestroy", [&] { c->onDestroy(); });
            destroyTimedOf(c);
            c->life_->alive = false;
            componentGraveyard_.push_back(c);
            listsDirty_ = true;
        }
        for (SceneObject* o : due)
            if (o->life_->alive) destroyNow(o);
    }
    if (!listsDirty_) return;
    std::erase_if(pendingDestroy_, [](SceneObject* o) { return !o->life_->alive; });
    compactLists();
    sweepTimed();
    for (Component* c : componentGraveyard_) {
        auto& list = c->object_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        if (c->wantsTriggerStay_) {
            --c->object_->stayListeners_;
            ++detail::stayListenerChanges;
        }
        delete c;
    }
    componentGraveyard_.clear();
    // A destroyed object that moved since the last take must not be handed out once freed.
    if (!graveyard_.empty() && !placementChanges_.empty())
        std::erase_if(placementChanges_, [](SceneObject* o) { return !o->life_->alive; });
    // Children before parents would not matter: objects no longer own each other here.
    for (SceneObject* o : graveyard_) {
        o->children_.clear();
        delete o;
    }
    graveyard_.clear();
}

void Engine::compactLists() {
    auto gone = [](Component* c) { return c->removed_; };
    std::erase_if(frameList_, gone);
    std::erase_if(frameJoining_, gone);
    std::erase_if(physicsList_, gone);
    std::erase_if(pendingBegin_, gone);
    listsDirty_ = false;
}

// --- Scenes

// Reads and checks a scene; on failure says why in the log and returns null.
std::shared_ptr<PreparedScene> Engine::prepareScene(int index, bool intoEmptyWorld) {
    std::string error = "no scene source";
    std::shared_ptr<PreparedScene> scene;
    if (sceneSource_)
        scene =
            intoEmptyWorld ? sceneSource_->prepareFirst(index, error) : sceneSource_->prepare(index, error);
    if (!scene) log_.error("cannot load scene " + std::to_string(index) + ": " + error);
    return scene;
}

// A newer request replaces a pending one; an asynchronous load it replaces reports failure.
void Engine::queueScene(std::shared_ptr<PreparedScene> scene, std::shared_ptr<SceneLoad> load,
                        uint64_t atFrame) {
    if (pendingAsync_) pendingAsync_->failed = pendingAsync_->done = true;
    pendingScene_ = std::move(scene);
    pendingAsync_ = std::move(load);
    pendingSceneFrame_ = atFrame;
}

void Engine::loadScene(int index) {
    if (auto scene = prepareScene(index))
        queueScene(std::move(scene), nullptr, time_.frame); // this frame's end
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->index = index;
    auto scene = prepareScene(index);
    if (!scene) {
        load->failed = load->done = true;
        return load;
    }
    queueScene(std::move(scene), load, time_.frame + 1); // the next frame's end
    return load;
}

bool Engine::loadSceneNow(int index) {
    // Before any scene and any object there is nothing a broken scene could replace.
    const bool intoEmptyWorld = activeScene_.generation == 0 && roots_.empty();
    auto scene = prepareScene(index, intoEmptyWorld);
    return scene && activate(std::move(scene));
}

void Engine::applySceneChange() {
    if (!pendingScene_ || time_.frame < pendingSceneFrame_) return;
    auto scene = std::move(pendingScene_);
    auto load = std::move(pendingAsync_);
    activate(std::move(scene));
    if (load) load->done = true;
}

bool Engine::activate(std::shared_ptr<PreparedScene> scene) {
    forEachService([&](EngineService& s) { s.beforeSceneUnload(); });
    // The old roots leave the root list in one sweep: one by one, each would search the list.
    const std::vector<SceneObject*> old = roots_;
    for (SceneObject* r : old)
        if (!r->keepAcrossLoads_ && r->life_->alive) destroyNow(r, false);
    std::erase_if(roots_, [](SceneObject* r) { return !r->life_->alive; });
    flushDestroyed();
    const SceneInfo before = activeScene_;
    const uint64_t activatedBefore = sceneActivatedFrame_;
    sceneActivatedFrame_ = time_.frame;
    activeScene_.index = scene->index;
    activeScene_.name = scene->name;
    ++activeScene_.generation;
    if (!scene->unchecked) {
        sceneSource_->build(*this, *scene);
    } else if (std::string error; !sceneSource_->buildUnchecked(*this, *scene, error)) {
        // The world was empty and nothing built has run a hook: it goes without a trace, and
        // the failure reads as one found before the build.
        for (SceneObject* r : roots_)
            destroyNow(r, false);
        roots_.clear();
        flushDestroyed();
        activeScene_ = before;
        sceneActivatedFrame_ = activatedBefore;
        log_.error("cannot load scene " + std::to_string(scene->index) + ": " + error);
        return false;
    }
    forEachService([&](EngineService& s) { s.afterSceneLoad(); });
    for (auto& l : sceneListeners_)
        l(activeScene_);
    return true;
}

} // namespace lv
