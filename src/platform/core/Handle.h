#pragma once
// Weak references between engine objects. A handle reads as empty once its target is destroyed,
// so fields that name other objects never dangle (a scene's manager goes away with its scene and
// the next scene's manager can take over a class-wide Instance handle).
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace lv {

// Shared with every handle to one object; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};
using LifetimeToken = std::shared_ptr<Lifetime>;

// Thrown when code dereferences an empty handle; the engine catches it at the hook boundary.
class EmptyHandleError : public std::runtime_error {
public:
    EmptyHandleError()
        : std::runtime_error("dereferenced an empty reference (missing or destroyed object)") {}
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Any engine object (scene object or component) exposes lifetime().
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) {
        if (target) {
            life_ = target->lifetime();
            ptr_ = target;
        }
    }
    // For interfaces that are not components themselves: pass the implementing component's token.
    Handle(T* target, LifetimeToken life) : life_(target ? std::move(life) : nullptr), ptr_(target) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) throw EmptyHandleError();
        return *p;
    }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // Compares what the handles point at now: two empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    LifetimeToken life_;
    T* ptr_ = nullptr;
};

} // namespace lv
