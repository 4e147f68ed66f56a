#pragma once
// Timed routines as C++20 coroutines. A routine suspends on one of the waits below and the
// engine's scheduler resumes it at a delayed-call point:
//
//   eng::Routine Blink() {
//       co_await eng::WaitForSeconds(0.5f);
//       co_await nullptr;  // next frame
//   }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

class AsyncOperation;
class Routine;

// A started routine, for StopCoroutine or for waiting on it from another routine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitState {
    enum class Kind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, Child, Started, Async };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> until;
    std::unique_ptr<Routine> child;  // a routine awaited directly; the scheduler starts it
    uint64_t waitedId = 0;           // a started routine being waited for
    std::shared_ptr<AsyncOperation> async;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        struct NextFrameAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().wait.kind = WaitState::Kind::NextFrame;
            }
            void await_resume() const noexcept {}
        };
        NextFrameAwaiter await_transform(std::nullptr_t) { return {}; }
        template <class A>
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void Resume() {
        if (handle_ && !handle_.done()) handle_.resume();
    }
    WaitState& wait() { return handle_.promise().wait; }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Awaiting a routine runs it as a child and resumes the parent after the child ended.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) {
        parent.promise().wait.kind = WaitState::Kind::Child;
        parent.promise().wait.child = std::make_unique<Routine>(std::move(*this));
    }
    void await_resume() const noexcept {}

private:
    Handle handle_{};
};

namespace detail {
template <WaitState::Kind K>
struct TimedWait {
    double seconds;
    explicit TimedWait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = K;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds: resumes at the first delayed-call point at or past the due time, never at time scale 0.
using WaitForSeconds = detail::TimedWait<WaitState::Kind::Seconds>;
// Unscaled seconds: goes on under time scale 0.
using WaitForSecondsRealtime = detail::TimedWait<WaitState::Kind::Realtime>;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait.kind = WaitState::Kind::NextFrame; }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait.kind = WaitState::Kind::EndOfFrame; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = WaitState::Kind::Until;
        h.promise().wait.until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> p)
        : WaitUntil([p = std::move(p)] { return !p(); }) {}
};

// Waiting on a routine started with StartCoroutine.
struct WaitForCoroutine {
    Coroutine coroutine;
    bool await_ready() const noexcept { return coroutine.id == 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = WaitState::Kind::Started;
        h.promise().wait.waitedId = coroutine.id;
    }
    void await_resume() const noexcept {}
};
inline WaitForCoroutine operator co_await(Coroutine c) { return {c}; }

}  // namespace eng
