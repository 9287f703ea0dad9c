#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// How long a routine sleeps. It holds no running state: the time counts from the moment it is yielded.
struct Wait {
    float seconds = 0;  ///< Every wait lasts at least until the next frame.
    bool realTime = false;

    bool operator==(const Wait&) const = default;
};

inline constexpr Wait NextFrame{};

/// A wait that is asked once a frame, the first time at once, until `keepWaiting` answers false.
///
/// It must be trivially copyable, because g++ 12 destroys a lambda that is written inside a `co_yield` expression
/// twice. Capture `this`, `Ref`s and numbers only.
template <class T>
concept PolledWait = std::is_trivially_copyable_v<T> && requires(const T wait) {
    { wait.keepWaiting() } -> std::convertible_to<bool>;
};

/// A sequence that spans frames: a generator of waits.
///
///     Routine Door::Open(float delay) {
///         co_yield Wait{delay};
///         co_yield Creak();  // Another routine, run to its end.
///     }
///
/// Write routines as named functions that take values: a coroutine lambda's captures and a reference parameter's
/// target are gone after the first wait. `Component::StartRoutine` runs one; `Step` does so by hand.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        ~promise_type() {
            if (inner) inner.destroy();
        }

        // Frames come from a free list.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always yield_value(Wait value) {
            wait = value;
            return {};
        }
        std::suspend_always yield_value(Routine&& routine) {
            inner = std::exchange(routine.handle_, nullptr);
            wait = NextFrame;
            return {};
        }
        std::suspend_always yield_value(PolledWait auto polled) { return yield_value(Poll(polled)); }

        Wait wait;
        Handle inner;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait; false when the routine has ended instead. The `Routine` may be moved meanwhile, but
    /// not destroyed.
    bool Step() { return handle_ && Advance(handle_); }
    /// What the last successful `Step` stopped at.
    Wait current() const { return handle_.promise().wait; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    static bool Advance(Handle handle);
    static Routine Poll(PolledWait auto polled) {
        while (polled.keepWaiting()) co_yield NextFrame;
    }

    Handle handle_;
};

/// `co_yield WaitWhile{[this] { return busy_; }};`
template <std::predicate Predicate>
struct WaitWhile {
    Predicate predicate;

    bool keepWaiting() const { return predicate(); }
};

template <class Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

}  // namespace engine
