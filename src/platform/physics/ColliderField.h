#pragma once
// A collider field that notices when it is written a new value. Code and content keep writing
// collider fields as plain members (collider->size = {2, 1, 2}); the physics world compares the
// colliders' fields with what it built from only after some field has changed, so colliders
// nobody edits cost nothing per step.
#include <cstdint>

namespace lv {

namespace detail {
// Bumped by every write that changes a collider field, in any world.
inline uint64_t colliderFieldEdits = 0;
} // namespace detail

template <class T> class ColliderField {
public:
    ColliderField() = default;
    ColliderField(const T& value) : value_(value) {}
    ColliderField& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            ++detail::colliderFieldEdits;
        }
        return *this;
    }
    ColliderField(const ColliderField&) = delete;
    ColliderField& operator=(const ColliderField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    // Not templates, so a plain value on either side converts (glm's own operators do not).
    friend bool operator==(const ColliderField& a, const T& b) { return a.value_ == b; }

private:
    T value_{};
};

} // namespace lv
