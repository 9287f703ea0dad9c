#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/base/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

/// A handle to a change over time, harmless to keep or use after that has ended.
///
///     Tween::Move(icon, target, 0.5f).SetEase(Ease::InExpo).Unscaled().OnComplete([this] { Land(); });
///
/// A tween belongs to its target and ends, without completing, when that is destroyed or pooled; it goes on while the
/// target is merely inactive. It first moves in the next tween step, in game time and with `Ease::OutQuad` unless told
/// otherwise, and takes its start value when its delay is over.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;

    // To world positions.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween LocalMove(Node& node, Vec3 to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween AnchoredMove(Node& node, Vec2 to, float seconds);

    /// Turns about the z axis by that much, which may be a whole turn or more.
    static Tween Rotate(Node& node, float byDegrees, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Jumps out by `punch` and swings back to rest. `elasticity`, 0 to 1, is how far it may swing past the rest.
    static Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);

    /// For a renderer, a canvas group, or whatever else has `alpha` and `SetAlpha`.
    template <std::derived_from<Object> T>
    static Tween Fade(T& target, float to, float seconds) {
        return Start(
            target, {to, 0, 0}, seconds, [](Object& object) { return Vec3(static_cast<T&>(object).alpha()); },
            [](Object& object, Vec3 value) { static_cast<T&>(object).SetAlpha(value.x); });
    }
    /// Calls `set` with each value on the way.
    template <std::invocable<float> Setter>
    static Tween Value(Object& owner, float from, float to, float seconds, Setter set) {
        return Start(
            owner, {to, 0, 0}, seconds, nullptr, [set](Object&, Vec3 value) { set(value.x); }, Vec3(from));
    }
    /// The same in whole numbers.
    template <std::invocable<int> Setter>
    static Tween Counter(Object& owner, int from, int to, float seconds, Setter set) {
        return Value(owner, 0, 1, seconds, [=](float t) {
            set(static_cast<int>(std::lround(std::lerp(double(from), double(to), double(t)))));
        });
    }
    /// Changes nothing: a timer for `OnComplete`.
    static Tween Delay(Object& owner, float seconds) { return Start(owner, {}, seconds, nullptr, nullptr); }

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `Forever`.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs in real time.
    Tween Unscaled(bool unscaled = true) const;
    /// The callback may capture the target's `this`; anything else it should hold as a `Ref`.
    Tween OnComplete(std::function<void()> callback) const;

    bool playing() const;
    /// So that a routine can wait for its end: `co_yield Tween::Fade(group, 0, 1);`
    bool keepWaiting() const { return playing(); }
    /// Stops where it is, without completing.
    void Kill() const;
    static void KillAll(Object& target);
    /// Makes room for so many tweens at once, so that starting them takes no memory.
    static void Reserve(std::size_t count);

private:
    friend class Engine;
    struct State;
    using Reader = Vec3 (*)(Object&);
    using Writer = std::function<void(Object&, Vec3)>;

    explicit Tween(std::uint64_t id) : id_(id) {}

    /// The start value comes from `read`, or without that from `from`.
    static Tween Start(Object& target, Vec3 to, float seconds, Reader read, Writer write, Vec3 from = {});
    static void Advance(State& state);
    static void Update();
    static void Sweep();
    template <class Change>
    Tween Edit(Change change) const;
    State* Find() const;

    static std::vector<std::unique_ptr<State>> states_;  ///< In order of their ids.
    static std::vector<std::unique_ptr<State>> spare_;

    std::uint64_t id_ = 0;
};

}  // namespace engine
