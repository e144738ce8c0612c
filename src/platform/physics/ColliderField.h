#pragma once
// Physics fields that notice when they are written a new value. Code and content keep writing
// them as plain members (collider->size = {2, 1, 2}, body->isKinematic = true); the physics world
// compares the components' fields with what it built from only after some field of that kind has
// changed, so colliders and bodies nobody edits cost nothing per step.
#include <cstdint>

namespace lv {

namespace detail {
// Bumped by every write that changes a collider field, in any world.
inline uint64_t colliderFieldEdits = 0;
// The same for a Rigidbody's fields.
inline uint64_t bodyFieldEdits = 0;

struct ColliderEdits {
    static void count() { ++colliderFieldEdits; }
};
struct BodyEdits {
    static void count() { ++bodyFieldEdits; }
};
} // namespace detail

// Edits tells which counter a changed value bumps.
template <class T, class Edits> class WatchedField {
public:
    WatchedField() = default;
    WatchedField(const T& value) : value_(value) {}
    WatchedField& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            Edits::count();
        }
        return *this;
    }
    WatchedField(const WatchedField&) = delete;
    WatchedField& operator=(const WatchedField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    // Not templates, so a plain value on either side converts (glm's own operators do not).
    friend bool operator==(const WatchedField& a, const T& b) { return a.value_ == b; }

private:
    T value_{};
};

template <class T> using ColliderField = WatchedField<T, detail::ColliderEdits>;
template <class T> using BodyField = WatchedField<T, detail::BodyEdits>;

} // namespace lv
