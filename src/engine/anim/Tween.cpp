/*
 * Runs changes over time on objects. `Start` takes a state from the spare list and appends it to
 * the running list, `Update` passes those with a target to `Advance`, and `Sweep` hands the ended
 * ones back for reuse. An empty target marks a tween as ended, whether it completed or was killed.
 * Ids only grow, which keeps the running list sorted for `Find`. `Sweep` must not run inside
 * `Update`, which walks that list by index.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/Time.h"

namespace engine {
namespace {

Node& AsNode(Object& object) {
    return static_cast<Node&>(object);
}

template <auto Getter>
Vec3 Read(Object& node) {
    return (AsNode(node).*Getter)();
}

template <void (Node::*Setter)(Vec3)>
void Write(Object& node, Vec3 value) {
    (AsNode(node).*Setter)(value);
}

// Reads the whole vector anew at each step and replaces one axis, so a tween of x and one of y can
// share a node, and other changes to the remaining axes are kept.
template <auto Getter, void (Node::*Setter)(Vec3), int Axis>
void WriteAxis(Object& node, Vec3 value) {
    Vec3 whole = Read<Getter>(node);
    whole[Axis] = value[Axis];
    Write<Setter>(node, whole);
}

}  // namespace

struct Tween::State {
    /// The value is the start plus `to` times a wave that dies away.
    struct Punch {
        int vibrations = 0;
        float elasticity = 0;
    };

    // A relative tween from 30 by 360 gives 210 at t = 0.5; an absolute one from 30 to 360 gives
    // 195. A punch uses neither the ease nor `relative`.
    Vec3 ValueAt(float progress) const {
        if (punch.vibrations == 0) {
            const float t = Evaluate(ease, progress);
            return relative ? from + to * t : from * (1 - t) + to * t;
        }
        // With 10 vibrations, progress 0.05 gives a wave of 0.95 and progress 0.15 one of -0.85,
        // which an elasticity of 0.5 softens to -0.425. The factor `1 - progress` brings the value
        // back to `from` at the end.
        const float wave = std::sin(progress * std::numbers::pi_v<float> * punch.vibrations) * (1 - progress);
        return from + to * (wave < 0 ? wave * punch.elasticity : wave);
    }

    std::uint64_t id = 0;
    Ref<Object> target;  ///< Emptied when the tween ends.
    // Cleared once the start value is taken, so a null here also tells that `from` is valid.
    Reader read = nullptr;
    Writer write;
    Vec3 from{0};
    Vec3 to{0};
    float seconds = 0;
    bool relative = false;
    Punch punch;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;

    double elapsed = 0;
};

constinit std::vector<std::unique_ptr<Tween::State>> Tween::states_;
constinit std::vector<std::unique_ptr<Tween::State>> Tween::spare_;

Tween Tween::Start(Object& target, Vec3 to, float seconds, Reader read, Writer write, Vec3 from) {
    static std::uint64_t started = 0;
    if (spare_.empty()) spare_.push_back(std::make_unique<State>());
    State& state = *states_.emplace_back(std::move(spare_.back()));
    spare_.pop_back();
    // The state may have been used before; assigning it whole puts the fields not listed here back
    // to their defaults. Ids begin at 1, so a default handle, with id 0, matches none.
    state = {++started, target, read, std::move(write), from, to, seconds};
    return Tween(state.id);
}

void Tween::Reserve(std::size_t count) {
    // Both lists get room for the full count, since all the states may be in either one.
    states_.reserve(count);
    spare_.reserve(count);
    while (states_.size() + spare_.size() < count) spare_.push_back(std::make_unique<State>());
}

// Searches by id in the sorted list. Gives null for a swept tween, and also for one that has ended
// but still waits for the sweep.
Tween::State* Tween::Find() const {
    const auto found = std::ranges::lower_bound(states_, id_, {}, &State::id);
    return found != states_.end() && (*found)->id == id_ && (*found)->target ? found->get() : nullptr;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    // On an ended tween this does nothing, yet the handle is returned so that a chain of calls
    // goes on.
    if (State* state = Find()) change(*state);
    return *this;
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    return Start(node, to, seconds, Read<&Node::position>, Write<&Node::SetPosition>);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    return Start(node, Vec3(to), seconds, Read<&Node::position>, WriteAxis<&Node::position, &Node::SetPosition, 0>);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
    return Start(node, Vec3(to), seconds, Read<&Node::position>, WriteAxis<&Node::position, &Node::SetPosition, 1>);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
    return Start(node, to, seconds, Read<&Node::localPosition>, Write<&Node::SetLocalPosition>);
}

Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
    return Start(node, Vec3(to), seconds, Read<&Node::localPosition>,
                 WriteAxis<&Node::localPosition, &Node::SetLocalPosition, 0>);
}

Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
    return Start(
        node, {to, 0}, seconds, [](Object& target) { return Vec3(AsNode(target).anchoredPosition(), 0); },
        [](Object& target, Vec3 value) { AsNode(target).SetAnchoredPosition(value); });
}

Tween Tween::Rotate(Node& node, float byDegrees, float seconds) {
    const auto read = [](Object& target) { return Vec3(AsNode(target).angle()); };
    const auto write = [](Object& target, Vec3 value) { AsNode(target).SetAngle(value.x); };
    // The turn is added to the angle found when the delay is over, so it need not be known here.
    return Start(node, Vec3(byDegrees), seconds, read, write).Edit([](State& state) { state.relative = true; });
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Start(node, to, seconds, Read<&Node::localScale>, Write<&Node::SetLocalScale>);
}

Tween Tween::PunchScale(Node& node, Vec3 punch, float seconds, int vibrations, float elasticity) {
    // A punch on top of another would take the swollen size for its rest, so the earlier one is cut short.
    for (const auto& state : states_) {
        if (state->punch.vibrations == 0 || state->target.Get() != &node) continue;
        // Without a reader the punch has begun and `from` is the size at rest; one still in its
        // delay has changed nothing, so there is nothing to restore.
        if (!state->read) node.SetLocalScale(state->from);
        state->target = nullptr;
    }
    // `to` holds the size of the punch here, not a final scale. At least one vibration is needed
    // because zero marks an ordinary tween.
    return Scale(node, punch, seconds).Edit([&](State& state) { state.punch = {std::max(vibrations, 1), elasticity}; });
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return Edit([&](State& state) {
        state.passes = count;
        state.loop = loop;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return Edit([&](State& state) { state.unscaled = unscaled; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::playing() const {
    return Find() != nullptr;
}

void Tween::Kill() const {
    Edit([](State& state) { state.target = nullptr; });
}

void Tween::KillAll(Object& target) {
    // Only empties targets and leaves the list as it is, so a callback may call this while
    // `Update` walks it.
    for (const auto& state : states_) {
        if (state->target.Get() == &target) state->target = nullptr;
    }
}

void Tween::Advance(State& state) {
    state.elapsed += Time::Delta(state.unscaled);
    const double time = state.elapsed - state.delay;
    if (time < 0) return;
    // Taken in the first step after the delay and only once; later passes start from the same
    // value.
    if (state.read) state.from = std::exchange(state.read, nullptr)(*state.target);

    // A length of zero or less ends in this step, even with `Forever`. The tolerance keeps
    // rounding in the summed time from costing one more step.
    const bool done =
        state.seconds <= 0 || (state.passes != Forever && time + Time::Tolerance >= state.seconds * state.passes);
    // With three yoyo passes of 0.5 seconds, time 0.7 is pass 1 at progress 0.4, played backward
    // as 0.6. At the end the pass is 2 and the progress 1, so the value lands on `to`; with two
    // passes it lands back on the start.
    const double pass = done ? std::max(state.passes, 1) - 1 : std::floor(time / state.seconds);
    const auto progress = static_cast<float>(done ? 1 : time / state.seconds - pass);
    const bool backward = state.loop == Loop::Yoyo && std::fmod(pass, 2) == 1;
    if (state.write) state.write(*state.target, state.ValueAt(backward ? 1 - progress : progress));

    // The target is tested again because the writer can run a caller's code, which may have killed
    // this tween.
    if (!done || !state.target) return;
    // Emptied before the callback, so that the handle no longer counts as playing while the
    // callback runs.
    state.target = nullptr;
    if (state.onComplete) state.onComplete();
}

void Tween::Update() {
    // Those that a callback starts wait for the next step.
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        // A callback may grow the vector and move its pointers, but the states themselves stay
        // where they are, so the reference given to `Advance` holds.
        if (states_[i]->target) Advance(*states_[i]);
    }
}

void Tween::Sweep() {
    for (auto& state : states_) {
        if (state->target) continue;
        *state = {};
        // Leaves a null in the running list; erasing these afterwards, all in one go, keeps the
        // rest in order of id.
        spare_.push_back(std::move(state));
    }
    std::erase(states_, nullptr);
}

}  // namespace engine
