#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    std::int64_t frame = 0;
    double time = 0;
    double realTime = 0;

    bool over() const;
};

Wait nextFrame();
/// A wait in game time.
Wait seconds(double duration);
Wait realSeconds(double duration);

/// Work that runs across frames: a coroutine that can `co_await` a `Wait` or another routine. Calling
/// the coroutine only builds it; `Component::start` runs it. Let it take its arguments by value, and
/// do not write it as a capturing lambda, whose captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Runs on until a wait that is not over, the end, or `stopped` becoming true. Tells whether there
    /// is more to do.
    bool advance(const bool& stopped);
    /// Throws the exception that ended the routine, if one did.
    void rethrow() const;

private:
    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    struct InnerEnd : std::suspend_always {
        Routine& inner;

        void await_resume() const { std::exchange(inner, {}).rethrow(); }
    };

    Wait wait;
    Routine inner;
    std::exception_ptr error;

    Routine get_return_object() {
        Routine routine;
        routine.handle_ = std::coroutine_handle<promise_type>::from_promise(*this);
        return routine;
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    InnerEnd await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {{}, inner};
    }
};

/// A handle to a routine that was started. An empty or outdated one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<bool> stopped) : stopped_(std::move(stopped)) {}

    bool running() const;
    /// Ends the routine at its current or next wait; nothing after that wait runs.
    void stop() const;

    /// Whether both stand for one start of a routine, be it still running or not.
    bool operator==(const RoutineHandle& other) const {
        return !stopped_.owner_before(other.stopped_) && !other.stopped_.owner_before(stopped_);
    }

private:
    std::weak_ptr<bool> stopped_;
};

} // namespace engine
