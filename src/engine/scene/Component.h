#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

class DrawScope;
class Node;

/// A piece of behaviour on a node, made by `Node::Add`. Its constructor has no node yet; set-up belongs in the hooks.
class Component : public Object {
public:
    /// The hooks that run every frame, each of which `Lifecycle` lists the components for.
    enum Hook { FrameHook, AnimateHook, LateFrameHook, HookCount };

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnActivate` and `OnDeactivate`: enabled, on a node that is active in the hierarchy.
    bool running() const { return running_; }

    /// Runs the routine at once up to its first wait. It stops when this component is deactivated, and does not start
    /// on an inactive node.
    RoutineID StartRoutine(Routine routine) { return RoutineRunner::Start(*this, std::move(routine)); }
    void StopRoutine(RoutineID id) { RoutineRunner::Stop(id); }
    void StopAllRoutines() { ++routineEpoch_; }

protected:
    /// At once when it is added to its node, even in the middle of a recipe: for what the node keeps track of.
    virtual void OnAttach() {}
    /// Once, active or not, when the recipe that adds the component has finished and its fields are filled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first `OnFrame`.
    virtual void OnBegin() {}
    // The base's frame hooks do nothing and must not be called from an override: a component whose hook is the base's
    // is taken off that hook's list.
    virtual void OnFrame() { baseHooks_ |= 1 << FrameHook; }
    /// After the frame's routines and tweens: animation.
    virtual void OnAnimate() { baseHooks_ |= 1 << AnimateHook; }
    /// After the animation: whatever follows or lays out something else.
    virtual void OnLateFrame() { baseHooks_ |= 1 << LateFrameHook; }
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}

    /// The pool has handed the object out, new or reused; it has been activated.
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

    /// Submits what the component draws, or changes how its node and all below it are drawn.
    virtual void OnDraw(DrawScope& /*scope*/) {}

private:
    friend class DrawList;
    friend class Lifecycle;
    friend class Node;
    friend class Pool;
    friend class RoutineRunner;

    Node* node_ = nullptr;
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool begun_ = false;
    bool listed_ = false;         ///< In the list of those that get the frame hooks.
    bool starting_ = false;       ///< In the list of those that are to begin.
    std::uint8_t baseHooks_ = 0;  ///< A bit for each `Hook` that has turned out to be the base's.
};

}  // namespace engine
