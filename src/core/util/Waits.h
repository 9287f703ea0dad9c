#pragma once

#include <concepts>

#include "core/Prelude.h"
#include "engine/scene/Time.h"

/// Waits by duration. A `Wait` is a plain value, so there is nothing to allocate and nothing to keep.
class WaitCache {
public:
    static constexpr Wait WAIT_ONE{1};
    static constexpr Wait WAIT_TWO{2};
    static constexpr Wait WAIT_REAL_ONE{1, true};
    static constexpr Wait WAIT_REAL_TWO{2, true};

    /// In game time.
    static constexpr Wait Get(float seconds) { return {seconds}; }
    static constexpr Wait GetRealTime(float seconds) { return {seconds, true}; }
};

/// A wait in game time that counts from its creation. Unlike a `Wait` it wakes every frame, so whoever steps the
/// routine by hand can interrupt it; and one that has run out already costs no frame.
struct GameTimeWait {
    explicit GameTimeWait(float duration) : seconds(duration) {}

    void Reset() { startTime = Time::time(); }
    bool keepWaiting() const { return Time::time() - startTime + Time::Tolerance < seconds; }

    float seconds;
    double startTime = Time::time();
};

/// Waits while the predicate holds, but for at most `delay` seconds of game time from its creation.
template <std::predicate Predicate>
struct WaitWhileOrTimeout {
    WaitWhileOrTimeout(Predicate condition, float limit) : predicate(condition), delay(limit) {}

    bool keepWaiting() const { return predicate() && Time::time() <= lastTrue + delay; }

    Predicate predicate;
    float delay;
    double lastTrue = Time::time();
};
