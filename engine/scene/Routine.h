// Routines spread over frames, written as C++20 coroutines:
//   Routine Blink() { co_await NextFrame{}; co_await WaitForSeconds{1}; co_await WaitUntil{[&] { return done;
//   }}; }
// A routine belongs to the behaviour that started it and ends with it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vg {

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }
    // Advances the routine by one frame of scaled time; resumes it when its wait is over.
    void Tick(float deltaTime);
    // Runs until the first wait (routines start at once, like any call).
    void Begin();

private:
    void Resume();
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle{};
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::Frame, 0, {}}}; }
};
// Seconds of scaled game time: a time scale of 0 holds the routine.
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::Seconds, seconds, {}}}; }
};
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::Until, 0, condition}}; }
};

}  // namespace vg
