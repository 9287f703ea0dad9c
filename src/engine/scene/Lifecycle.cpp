#include "engine/scene/Lifecycle.h"

#include <array>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Plain pointers are safe in these lists: memory is only given back by `FreeBuried`, which tidies them first. They are
// walked by index, because hooks add to them.
std::vector<Component*> running;   // In order of activation; those that have stopped stay until the frame's end.
std::vector<Component*> starting;  // Those of `running` that have not begun, in the same order.
// Those of `running` that have a hook of their own, in the same order: one list for each frame hook.
std::array<std::vector<Component*>, Component::HookCount> hooked;
std::vector<Component*> visiting;
std::vector<Node*> buried;
std::vector<Component*>* underConstruction = nullptr;

}  // namespace

void Lifecycle::Build(const std::function<void()>& recipe) {
    if (underConstruction) return recipe();  // Part of a larger recipe.

    std::vector<Component*> made;
    underConstruction = &made;
    try {
        recipe();
    } catch (...) {
        underConstruction = nullptr;
        throw;
    }
    underConstruction = nullptr;
    for (Component* component : made) Create(*component);
    for (Component* component : made) Sync(*component);
}

void Lifecycle::Introduce(Component& component) {
    if (underConstruction) {
        underConstruction->push_back(&component);
    } else {
        Create(component);
        Sync(component);
    }
}

void Lifecycle::Create(Component& component) {
    if (!component.alive()) return;
    component.created_ = true;
    component.OnCreate();
}

void Lifecycle::Sync(Component& component) {
    const bool wanted = component.created_ && component.enabled_ && component.node().activeInHierarchy();
    if (wanted == component.running_) return;
    component.running_ = wanted;
    if (wanted) {
        if (!std::exchange(component.listed_, true)) {
            running.push_back(&component);
            for (int hook = 0; hook < Component::HookCount; ++hook) {
                if (!(component.baseHooks_ & 1 << hook)) hooked[hook].push_back(&component);
            }
        }
        if (!component.begun_ && !std::exchange(component.starting_, true)) starting.push_back(&component);
        component.OnActivate();
    } else {
        component.StopAllRoutines();
        component.OnDeactivate();
    }
}

void Lifecycle::Finish(Component& component) {
    Sync(component);  // When an ancestor's deactivation is under way, it may not have come this far.
    if (std::exchange(component.created_, false)) component.OnDestroy();
}

void Lifecycle::Bury(Node& node) {
    if (node.parent()) buried.push_back(&node);
}

void Lifecycle::ForEachComponent(Node& root, void (*visit)(Component&)) {
    const std::size_t first = visiting.size();
    root.ForEachOwned([](Node& node) {
        for (Component& component : node.components()) visiting.push_back(&component);
    });
    for (std::size_t i = first, end = visiting.size(); i < end; ++i) visit(*visiting[i]);
    visiting.resize(first);
}

void Lifecycle::Begin() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        if (starting[i]->running_ && !std::exchange(starting[i]->begun_, true)) starting[i]->OnBegin();
    }
    // One that was stopped before its turn is listed again when it is next activated.
    for (Component* component : starting) component->starting_ = false;
    starting.clear();
}

void Lifecycle::CallBegun(void (Component::*hook)(), int which) {
    const std::vector<Component*>& list = hooked[which];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->running_ && list[i]->begun_ && !(list[i]->baseHooks_ & 1 << which)) (list[i]->*hook)();
    }
}

void Lifecycle::Frame() {
    CallBegun(&Component::OnFrame, Component::FrameHook);
}

void Lifecycle::Animate() {
    // What appeared during this frame begins now, so that nothing is drawn before it has been posed and laid out.
    Begin();
    CallBegun(&Component::OnAnimate, Component::AnimateHook);
    Begin();
    CallBegun(&Component::OnLateFrame, Component::LateFrameHook);
}

void Lifecycle::FreeBuried() {
    std::erase_if(running, [](Component* component) { return !(component->listed_ = component->running_); });
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        std::erase_if(hooked[hook], [hook](const Component* component) {
            return !component->listed_ || component->baseHooks_ & 1 << hook;
        });
    }
    std::erase_if(starting,
                  [](Component* component) { return !component->running_ && !(component->starting_ = false); });

    // All are detached before any is freed, since one may hang below another.
    static std::vector<std::unique_ptr<Node>> detached;
    for (Node* node : buried) detached.push_back(node->Detach());
    buried.clear();
    detached.clear();
}

void Lifecycle::CallRunning(void (Component::*hook)(bool), bool argument) {
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i]->running_) (running[i]->*hook)(argument);
    }
}

void Lifecycle::NotifyPause(bool paused) {
    CallRunning(&Component::OnAppPause, paused);
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    CallRunning(&Component::OnAppFocus, hasFocus);
}

}  // namespace engine
