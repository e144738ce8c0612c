#pragma once
// Components carry all behaviour. The engine calls their hooks at fixed moments of the frame:
//
//   onCreate        once, when the object first becomes active (for a loaded scene: every active
//                   object in file order before any onBegin; creationOrder() lets a type go first)
//   onEnable        each time the component becomes active and enabled
//   onBegin         once, before the component's first onFrame
//   onFrame         every rendered frame
//   onPhysicsStep   every fixed physics step, before the simulation runs
//   onTriggerEnter / onTriggerStay / onTriggerExit, onContactBegin / onContactEnd
//                   after the simulation of a physics step (stay: every step, once per collider)
//   onDisable       each time it stops being active and enabled
//   onDestroy       once, when it is destroyed (only if onCreate ran)
//
// An exception escaping a hook is caught by the engine and logged with the object and the
// component; the frame goes on. The default onFrame and onPhysicsStep take the component off the
// engine's per-frame lists, so components without them cost nothing per frame.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace lv {

class Collider;
class Engine;
class SceneObject;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;
    const LifetimeToken& lifetime() const { return life_; }
    // The registered type name ("PlayerControl"); from the C++ type when not registered.
    const std::string& typeName() const;
    void setTypeName(std::string name) { typeName_ = std::move(name); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }
    // Lower runs onCreate earlier among the objects of one load (default 0).
    virtual int creationOrder() const { return 0; }

    // --- Hooks (called by the engine).
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onBegin() {}
    virtual void onFrame() { wantsFrame_ = false; }
    virtual void onPhysicsStep() { wantsPhysicsStep_ = false; }
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onContactBegin(Collider&) {}
    virtual void onContactEnd(Collider&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // --- Timed sequences owned by this component. The first step runs inside this call.
    void startSequence(Sequence sequence) { startSequence({}, std::move(sequence)); }
    void startSequence(std::string name, Sequence sequence);
    // Stops every running sequence of that name on this component (also the calling one, which
    // ends at its next wait).
    void stopSequences(std::string_view name);
    void stopAllSequences();
    bool isSequenceRunning(std::string_view name) const;

    // --- Delayed calls of this component's operations, by name, in scaled seconds.
    void invoke(std::string name, double delaySeconds, std::function<void()> operation);
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Writes a line to the game's log.
    void log(std::string_view text) const;

    template <class T> T* getComponent() const;

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    LifetimeToken life_;
    mutable std::string typeName_;
    bool enabled_ = true;
    bool created_ = false;
    bool begun_ = false;
    bool beginQueued_ = false;
    bool enabledState_ = false; // whether onEnable was the last of onEnable/onDisable to run
    bool removed_ = false;      // destruction requested
    bool wantsFrame_ = true;
    bool wantsPhysicsStep_ = true;
};

} // namespace lv

#include "platform/core/SceneObject.h"

template <class T> T* lv::Component::getComponent() const {
    return object_->getComponent<T>();
}
