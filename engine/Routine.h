#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
}; // scaled game time
struct WaitForSecondsRealtime {
    float seconds;
}; // unscaled time
struct WaitFrames {
    int frames = 1;
};                           // resume after n frames
struct NextFrame {};         // the same as WaitFrames{1}
struct WaitForEndOfFrame {}; // after this frame's rendering
struct WaitForFixedUpdate {
    int steps = 1;
}; // after n physics steps
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine started by Component::StartCoroutine.
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return done; }};
//       co_await OtherRoutine();        // runs to its end first
//   }
//
// Routines resume on the main thread from the engine's frame loop. A routine
// runs at once up to its first wait when started.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

    // co_await of a nested routine: the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const noexcept {}

    // What a suspended routine waits for. The awaitables record the request
    // (seconds or a count); the scheduler turns it into the clock value,
    // frame number or physics-step number to reach.
    enum class WaitKind : std::uint8_t {
        None,
        Seconds,
        SecondsRealtime,
        Frames,
        EndOfFrame,
        FixedUpdate,
        Condition,
        Child
    };
    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0.0;     // Seconds / SecondsRealtime
        std::int64_t count = 0; // Frames / FixedUpdate
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        bool armed = false; // until / count hold absolute values
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> parent; // resumed when this one ends
        bool failed = false;                        // ended by an exception
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w) { return Request(WaitKind::Seconds, w.seconds, 0); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return Request(WaitKind::SecondsRealtime, w.seconds, 0);
        }
        std::suspend_always await_transform(WaitFrames w) { return Request(WaitKind::Frames, 0.0, w.frames); }
        std::suspend_always await_transform(NextFrame) { return Request(WaitKind::Frames, 0.0, 1); }
        std::suspend_always await_transform(WaitForEndOfFrame) { return Request(WaitKind::EndOfFrame, 0.0, 0); }
        std::suspend_always await_transform(WaitForFixedUpdate w) {
            return Request(WaitKind::FixedUpdate, 0.0, w.steps);
        }
        std::suspend_always await_transform(WaitUntil w) {
            auto s = Request(WaitKind::Condition, 0.0, 0);
            wait.condition = std::move(w.condition);
            return s;
        }
        std::suspend_always await_transform(WaitWhile w) {
            auto s = Request(WaitKind::Condition, 0.0, 0);
            if (w.condition) wait.condition = [c = std::move(w.condition)] { return !c(); };
            return s;
        }
        // Through a small awaiter: the nested routine itself is not copyable.
        struct NestedAwaiter {
            Routine* nested;
            bool await_ready() const noexcept { return nested->await_ready(); }
            void await_suspend(Handle caller) { nested->await_suspend(caller); }
            void await_resume() const noexcept {}
        };
        NestedAwaiter await_transform(Routine& nested) { return {&nested}; }
        NestedAwaiter await_transform(Routine&& nested) { return {&nested}; }

    private:
        std::suspend_always Request(WaitKind kind, double seconds, std::int64_t count) {
            wait = Wait{};
            wait.kind = kind;
            wait.until = seconds;
            wait.count = count;
            return {};
        }
    };

private:
    Handle handle_;
};

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
