#pragma once
// Timed sequences: resumable routines written as C++20 coroutines.
//
//   Sequence GameSceneManager::LoadNewScene() {
//       fadeOut->setActive(true);          // runs inside the call that starts the sequence
//       co_await waitSeconds(2);           // scaled game seconds, at least one frame
//       auto load = engine().loadSceneAsync(current + 1);
//       co_await waitFor(load);            // one frame at a time until the load is done
//   }
//   startSequence("LoadNewScene", LoadNewScene());
//
// A sequence belongs to the component that starts it and ends with it (destroyed, or its object
// switched off). When it is a member coroutine of another component, it also ends when that
// component is destroyed, so it never resumes on a freed object.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Handle.h"

namespace lv {

class Component;
struct SceneLoad;

// What a suspended sequence waits for. Relative times are fixed to absolute ones by the
// scheduler when the sequence suspends.
struct SequenceWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, Load, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    double until = 0;        // absolute time on the wait's clock
    uint64_t sinceFrame = 0; // resumes only in a later frame
    bool armed = false;
    std::shared_ptr<SceneLoad> load;
    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type {
        promise_type() = default;
        // Member coroutines: the implicit object comes first; remember it when it is a component.
        template <class Self, class... Args> promise_type(Self& self, Args&&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>) captureSelf(self);
        }
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        void captureSelf(const Component& self);

        SequenceWait wait;
        std::exception_ptr exception;
        LifetimeToken selfLifetime; // the component whose member this coroutine is, if any
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }

    bool valid() const { return bool(h_); }
    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits scaled game seconds (held while the time scale is 0); always at least one frame.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::ScaledSeconds;
    w.seconds = seconds;
    return {std::move(w)};
}
// Waits real seconds, unaffected by the time scale; at least one frame.
inline detail::WaitAwaiter waitRealSeconds(double seconds) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::RealSeconds;
    w.seconds = seconds;
    return {std::move(w)};
}
// Resumes in the next frame.
inline detail::WaitAwaiter nextFrame() {
    SequenceWait w;
    w.kind = SequenceWait::Kind::NextFrame;
    return {std::move(w)};
}
// Resumes, checking once per frame, when the asynchronous scene load reports done.
inline detail::WaitAwaiter waitFor(std::shared_ptr<SceneLoad> load) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Load;
    w.load = std::move(load);
    return {std::move(w)};
}
// Resumes, checking once per frame from the next frame on, when the condition holds.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

} // namespace lv
