#pragma once
// Timed routines: C++20 coroutines that the engine resumes once per frame.
//
//   dt::Routine GameController::SetTimer() {
//       while (true) {
//           co_await dt::waitSeconds(1);      // game time: stands still at time scale 0
//           ...
//       }
//   }
//   startRoutine(SetTimer());                 // runs to its first wait now
//
// Waits say which clock they use: waitSeconds (scaled game time), waitRealSeconds (real
// time), nextFrame, endOfFrame. A Routine is a move-only owner of its coroutine; destroying
// it (or its component) is the only cancellation, and its locals' destructors run.
// Take routine parameters by value; do not write lambda coroutines that capture `this`.
#include "compat/coroutine.h"
#include <exception>
#include <string>
#include <utility>

namespace dt {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        double resumeAt = 0;           // on the clock the wait names
        long long resumeFrame = 0;     // for NextFrame
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }

private:
    Handle h_{};
};

// The awaitable every wait returns: it records the request in the promise and suspends.
struct WaitAwaiter {
    WaitRequest req;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;  // stamps resume time from the engine's clocks
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(float s) { return {{WaitKind::GameSeconds, s}}; }
inline WaitAwaiter waitRealSeconds(float s) { return {{WaitKind::RealSeconds, s}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

// A routine as its component holds it, with the name it was started under (may be empty).
struct RoutineSlot {
    std::string name;
    Routine routine;
};

}  // namespace dt
