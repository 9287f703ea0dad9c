#pragma once

#include <functional>
#include <vector>

namespace engine {

class Component;
class Node;

/// Decides when each component's hooks run. For the engine's own use; game code meets it through `Instantiate`.
class Lifecycle {
public:
    /// Runs `recipe` with the new components' hooks held back, then every `OnCreate`, then every `OnActivate`.
    static void Build(const std::function<void()>& recipe);

    /// A component has been added.
    static void Introduce(Component& component);
    /// Activates or deactivates the component, when it or its node has changed.
    static void Sync(Component& component);
    /// The component's node is being destroyed.
    static void Finish(Component& component);
    /// Keeps a destroyed node for `FreeBuried`.
    static void Bury(Node& node);

    /// Visits the components that are now on and below `root`, whatever the visits do to the hierarchy.
    static void ForEachComponent(Node& root, void (*visit)(Component&));

    // The steps of a frame.
    static void Begin();
    static void Frame();
    static void Animate();
    static void FreeBuried();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool hasFocus);

private:
    static void Create(Component& component);
    /// `which` is the hook's `Component::Hook`.
    static void CallBegun(void (Component::*hook)(), int which);
    static void CallRunning(void (Component::*hook)(bool), bool argument);
};

}  // namespace engine
