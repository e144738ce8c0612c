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
// component; the frame goes on.
//
// Whether a component takes part in the onFrame and onPhysicsStep passes is decided once, when it
// is made (SceneObject::addComponent<T>, or the registry's create for content), from whether its
// type T (or a base between T and Component) overrides the hook. Calling the base hook from an
// override changes nothing: the default hooks do nothing. A component that reaches the world some
// other way takes part in both passes, so a hook is never missed. onTriggerStay is decided the
// same way: a component whose type leaves it alone is not called for stays at all.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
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

    // Which per-frame passes this component joins (see the top of this file).
    bool takesFramePass() const { return wantsFrame_; }
    bool takesPhysicsPass() const { return wantsPhysicsStep_; }
    void setPasses(bool frame, bool physicsStep) {
        wantsFrame_ = frame;
        wantsPhysicsStep_ = physicsStep;
    }
    bool listensToTriggerStay() const { return wantsTriggerStay_; }
    void setListensToTriggerStay(bool on);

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
    bool wantsTriggerStay_ = true;
    bool inFrameList_ = false;
    uint64_t attachOrder_ = 0;
};

// Whether T overrides a hook: &T::onFrame names Component::onFrame (and has that type) exactly
// when neither T nor a base between them declares it. A hook T declares out of reach (private)
// is its own, so it counts as overridden.
template <class T> struct HookOverrides {
    static_assert(std::is_base_of_v<Component, T>);
    static constexpr bool frame = [] {
        if constexpr (requires { &T::onFrame; })
            return !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
        else
            return true;
    }();
    static constexpr bool physicsStep = [] {
        if constexpr (requires { &T::onPhysicsStep; })
            return !std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>;
        else
            return true;
    }();
    static constexpr bool triggerStay = [] {
        if constexpr (requires { &T::onTriggerStay; })
            return !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>;
        else
            return true;
    }();
};

// Makes a component of type T with its passes decided from T's hooks. Every typed way of
// adding a component goes through here.
template <class T, class... Args> std::unique_ptr<T> makeComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->setPasses(HookOverrides<T>::frame, HookOverrides<T>::physicsStep);
    c->setListensToTriggerStay(HookOverrides<T>::triggerStay);
    return c;
}

} // namespace lv

#include "platform/core/SceneObject.h"

template <class T> T* lv::Component::getComponent() const {
    return object_->getComponent<T>();
}
